#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

// Gives a label and a button their spoken text in the player's language, from a template, in place
// of what they show. The text is made once, at start.
class AccessibleTranslation : public engine::Component {
 public:
  std::string templateText;
  engine::Ref<engine::Node> accessibleLabel;
  engine::Ref<engine::Node> accessibleButton;

  void Start() override;
};

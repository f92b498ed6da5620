#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

// The keyword glossary of the options menu: each keyword of the rules texts with what it does.
class KeywordOverlay : public engine::Component {
 public:
  static constexpr const char* kTemplate = "<color=#e40058>{BURN}</color>\n{BURN_DESCRIPTION}";
  // The reader would spell out the colour tags.
  static constexpr const char* kPlainTemplate = "{BURN}\n{BURN_DESCRIPTION}";

  engine::Ref<engine::Node> text;
  engine::Ref<engine::Node> closeButton;

  void Start() override;
  void Open();
  void Close();
  bool IsOpen() const;
};

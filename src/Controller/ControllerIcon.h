#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace engine {
class World;
}

// A picture of the connected pad (Xbox, PlayStation or any other), hidden when there is none.
class ControllerIcon : public engine::Component {
 public:
  engine::Ref<engine::Node> image;  // its own node when left empty
  std::string xboxSprite = "Controller/Xbox/Pad";
  std::string psSprite = "Controller/PlayStation/Pad";
  std::string genericSprite = "Controller/Generic/Pad";

  // By the first connected pad's name: "dualshock" the PlayStation picture, "microsoft" or "xbox"
  // the Xbox one, anything else (or no name) the generic one.
  std::string GetIcon() const;

  void Start() override;
};

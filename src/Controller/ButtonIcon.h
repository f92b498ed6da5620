#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

// The pad button that works a screen button, drawn beside its label while a controller is
// connected; without one the image stays hidden and the label keeps its place.
class ButtonIcon : public engine::Component {
 public:
  enum class TYPE { NONE = 0, PRIMARY = 1, SECONDARY = 2, TERTIARY = 3, CANCEL = 4 };
  using Icons = std::array<std::string, 4>;  // PRIMARY, SECONDARY, TERTIARY, CANCEL

  engine::Ref<engine::Node> icon;
  engine::Ref<engine::Node> text;
  TYPE type = TYPE::NONE;
  // Each pad's own face buttons for the actions: Xbox and PlayStation confirm south and cancel
  // east; the generic pictures carry the Nintendo letters, whose pads confirm east.
  Icons xboxIcons{"Controller/Xbox/A", "Controller/Xbox/X", "Controller/Xbox/Y", "Controller/Xbox/B"};
  Icons psIcons{"Controller/PlayStation/Cross", "Controller/PlayStation/Square",
                "Controller/PlayStation/Triangle", "Controller/PlayStation/Circle"};
  Icons genericIcons{"Controller/Generic/A", "Controller/Generic/X", "Controller/Generic/Y",
                     "Controller/Generic/B"};

  // The pictures of the current pad's kind: DualShock, XInput, or any other (also with no pad).
  const Icons& GetIcons() const;
  // The picture of the button the player has bound to the type's action on the current pad; the
  // kind's own picture when the action has no pad button there.
  std::string GetIcon() const;

  void Start() override;
};

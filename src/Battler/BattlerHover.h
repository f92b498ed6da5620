#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

class Battler;

// A hover area on a fighter: the weapon (implantIndex -1) or one of its two effect boxes, or the
// whole fighter without a tooltip of its own. A click on it is a click on the fighter, so every
// part of a fighter that catches the pointer answers as the fighter.
class BattlerHover : public engine::Component,
                     public engine::PointerClickHandler,
                     public engine::PointerEnterHandler,
                     public engine::PointerExitHandler,
                     public engine::SelectHandler,
                     public engine::DeselectHandler {
 public:
  engine::Ref<Battler> battler;
  engine::Ref<engine::Node> weaponGroup;
  int implantIndex = -1;
  bool showsTooltip = true;  // off for the area around the portrait, bars and boxes

  void ShowTooltip();
  void OnPointerEnter(const engine::PointerEvent&) override { ShowTooltip(); }
  void OnPointerExit(const engine::PointerEvent&) override { HideTooltip(); }
  void OnSelect() override { ShowTooltip(); }
  void OnDeselect() override { HideTooltip(); }
  void HideTooltip();
  void OnClick();
  void OnPointerClick(const engine::PointerEvent& event) override;
};

/*
 * Declares the hover component, which sends pointer and selection events to the same pair of
 * methods, so keyboard-style selection gives the same tooltip as the pointer.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

class Battler;

// A hover area on a fighter: the weapon (implantIndex -1) or one of its two effect boxes.
class BattlerHover : public engine::Component,
                     public engine::PointerEnterHandler,
                     public engine::PointerExitHandler,
                     public engine::SelectHandler,
                     public engine::DeselectHandler {
 public:
  engine::Ref<Battler> battler;
  // Optional anchor for the weapon tooltip; without it the component's own node is used.
  engine::Ref<engine::Node> weaponGroup;
  int implantIndex = -1;

  void ShowTooltip();
  void OnPointerEnter(const engine::PointerEvent&) override { ShowTooltip(); }
  void OnPointerExit(const engine::PointerEvent&) override { HideTooltip(); }
  void OnSelect() override { ShowTooltip(); }
  void OnDeselect() override { HideTooltip(); }
  void HideTooltip();
  void OnClick();
};

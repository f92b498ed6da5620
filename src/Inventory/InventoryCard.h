#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

class CardView;
class Tooltip;

// One card of the deck view. Pointing at it or focusing it brings it to the front and shows its
// rules text beside it (the card's ScrollItem keeps it in view for game controllers).
class InventoryCard : public engine::Behaviour,
                      public engine::PointerEnterHandler,
                      public engine::PointerExitHandler,
                      public engine::SelectHandler,
                      public engine::DeselectHandler {
 public:
  engine::Ref<CardView> cardCore;
  engine::Ref<Tooltip> tooltip;        // large screens
  engine::Ref<Tooltip> topTooltip;     // small screens: above the card
  engine::Ref<Tooltip> bottomTooltip;  // small screens: below the card
  bool flipped = false;                // small screens: which side the tooltip opens on
  bool mobile = false;

  void OnPointerEnter(const engine::PointerEvent&) override { ShowTooltip(); }
  void OnPointerExit(const engine::PointerEvent&) override { HideTooltip(); }
  void OnSelect() override { ShowTooltip(); }
  void OnDeselect() override { HideTooltip(); }

  void ShowTooltip();
  void HideTooltip();
};

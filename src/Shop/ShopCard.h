#pragma once

#include "Cards/CardData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

class CardView;
class SaveData;
class Tooltip;

// One shelf slot of the shop: a card face, its price, the buy button and, once bought, the sold
// label. Pointer users buy with the button; with a pad or the screen reader the face buys too.
class ShopCard : public engine::Behaviour,
                 public engine::PointerEnterHandler,
                 public engine::PointerExitHandler {
 public:
  engine::Ref<CardView> cardCore;
  engine::Ref<engine::Node> priceLabel;
  engine::Ref<engine::Node> creditsIcon;
  engine::Ref<engine::Node> soldLabel;
  engine::Ref<engine::Node> buyButton;
  engine::Ref<Tooltip> tooltip;
  engine::Ref<engine::Node> description;  // the rules text under the card, when the layout has one
  engine::Ref<engine::Node> accessibleLabel;
  bool sold = false;
  bool controllerInUse = false;
  bool flipTooltip = false;  // the tooltip opens to the left (slots near the right edge)
  SaveData* saveData = nullptr;

  void Start() override;
  // Shows `card` unsold (an absent card empties the slot for good).
  void Init(const CardDataPtr& card, SaveData* mSaveData);
  void Refresh(SaveData& mSaveData);
  void SetSold();
  void BuyCard();
  void HandleClick();
  CardDataPtr GetCard() const;

  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  // Focus from a pad: the tooltip at once.
  void ShowTooltipNow();
  void HideTooltip();

 private:
  engine::Routine ShowTooltipSoon();
  engine::RoutineHandle pending_;
};

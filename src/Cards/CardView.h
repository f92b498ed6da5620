#pragma once

#include <array>
#include <string>

#include <memory>

#include "Cards/CardCore.h"
#include "Cards/CardData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

class SaveData;
class EnergyIcon;
class Tooltip;
class Bonus;

// A card on screen: a card of the battle's hand, or a card face shown elsewhere. It shows its
// card (CardCore) and what happens to it, and turns a click or a drag into a play.
class CardView : public engine::Behaviour,
                 public engine::PointerEnterHandler,
                 public engine::SelectHandler,
                 public engine::DeselectHandler,
                 public CardCore::Listener {
 public:
  using SOURCE = CardData::SOURCE;

  SaveData* saveData = nullptr;

  // Presentation.
  engine::Ref<EnergyIcon> energyIcon;
  engine::Ref<engine::Node> overlay;
  engine::Ref<engine::Node> glitchOverlay;
  engine::Ref<engine::Node> nameLabel;
  engine::Ref<Tooltip> tooltip;
  engine::Ref<engine::Node> art;
  bool showTooltip = true;
  engine::Ref<Bonus> bonus;
  engine::Ref<engine::Node> iconBg;
  std::string redBg = "UI/CardStripeRed";
  std::string greenBg = "UI/CardStripeGreen";
  std::string blueBg = "UI/CardStripeBlue";
  std::string yellowBg = "UI/CardStripeYellow";
  engine::Ref<engine::Node> background;
  engine::Ref<engine::Node> accessibleButton;
  engine::Ref<engine::Node> weaponLabel;   // damage of a weapon card
  engine::Ref<engine::Node> chargesLabel;  // and its charges
  bool foil = false;
  // The card face is "<framePrefix><Type>_<Colour>" ("Cards/Frame/Weapon_Red").
  std::string framePrefix = "Cards/Frame/";

  // A card face of its own for `record` (a card for sale, a reward, a deck entry); inside a battle
  // it belongs to that battle, as a card the battle made.
  void Init(const CardDataPtr& record, SOURCE source, SaveData* mSaveData);
  // Shows a card of the battle's hand.
  void Show(std::shared_ptr<CardCore> card);
  CardCore& Card() { return *card_; }
  const CardCore& Card() const { return *card_; }
  const std::shared_ptr<CardCore>& CardHandle() const { return card_; }
  const CardDataPtr& Record() const { return card_->cardData; }
  // The view showing `card`, if one does.
  static CardView* Of(const CardCore& card) { return dynamic_cast<CardView*>(card.GetListener()); }

  void OnCardEvent(const CardCoreEvent& event) override;
  void UpdateColor();

  std::string GetDescription() const;
  void ShowTooltip();
  void HideTooltip();
  void OnPointerEnter(const engine::PointerEvent&) override { ShowTooltip(); }
  void OnSelect() override { ShowTooltip(); }
  void OnDeselect() override { HideTooltip(); }
  void HandleClick();
  void OnDragStart();
  bool OnDragEnd();
  bool IsUnplayableShown() const;

  void Update() override;
  void OnDestroy() override;

 private:
  void ShowFace();
  void Pop(const char* sound, const std::string& text, const char* colour);
  void RefreshWeaponLabel();
  int shownCost_ = -1000;
  int shownDamage_ = -1000;
  int shownCharges_ = -1000;
  std::shared_ptr<CardCore> card_ = std::make_shared<CardCore>();
};

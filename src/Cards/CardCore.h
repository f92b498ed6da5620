#pragma once

#include <array>
#include <string>

#include "Cards/CardData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

class SaveData;
class EnergyIcon;
class Tooltip;
class Bonus;

// A card on screen: in the hand during a battle, or a card face shown elsewhere. It keeps the
// values that change in a battle and never writes them back to its record.
class CardCore : public engine::Behaviour,
                 public engine::PointerEnterHandler,
                 public engine::SelectHandler,
                 public engine::DeselectHandler {
 public:
  using SOURCE = CardData::SOURCE;

  CardDataPtr cardData;
  SOURCE source = SOURCE::OTHER;
  bool glitched = false;
  CardData::COLOR color = CardData::COLOR::NONE;
  int cost = 0;
  int damage = 0;
  int charges = 0;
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

  void Init(const CardDataPtr& mCardData, SOURCE mSource, SaveData* mSaveData);
  int GetCost() const;
  int GetDamage() const { return damage; }
  int GetCharges() const { return charges; }
  CardData::COLOR GetColor() const { return color; }

  void IncreaseDamage(int increment);
  void ReduceDamage(int increment);
  void IncreaseCost(int increment);
  void IncreaseCharges(int increment);
  void ReduceCost(int increment);
  void SetCost(int newCost) { cost = newCost; }
  void SetDamage(int newDamage) { damage = newDamage; }
  void SetCharges(int newCharges) { charges = newCharges; }
  void ChangeColor(CardData::COLOR newColor);
  void RandomiseColor();
  void UpdateColor();
  void Glitch();

  void OnTurnStart();
  void OnTurnEnd();
  void OnBlock();
  void OnDamageTaken(int damageTaken);
  void OnCardPlayed(CardCore& played);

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

 private:
  void Pop(const char* sound, const std::string& text, const char* colour);
  void RefreshWeaponLabel();
  int shownCost_ = -1000;
  int shownDamage_ = -1000;
  int shownCharges_ = -1000;
};

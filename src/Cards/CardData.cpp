/*
 * Gives a card record its name, price and upgrades. SetName fixes which special card it is,
 * ApplyUpgrades changes its values from tokens, and GetSaveDataName writes those tokens back after
 * the name. Shop questions are answered from the run passed in, so nothing about the run is kept
 * in the record.
 */
#include "Cards/CardData.h"

#include <algorithm>

#include "Cards/CardPurchasable.h"
#include "Data/PersitentData.h"

const std::array<engine::EnumName<CardData::COLOR>, 5> CardData::colorNames = {{
    {"NONE", COLOR::NONE},
    {"RED", COLOR::RED},
    {"GREEN", COLOR::GREEN},
    {"BLUE", COLOR::BLUE},
    {"YELLOW", COLOR::YELLOW},
}};

const std::array<engine::EnumName<CardData::TYPE>, 4> CardData::typeNames = {{
    {"WEAPON", TYPE::WEAPON},
    {"STANDARD", TYPE::STANDARD},
    {"ITEM", TYPE::ITEM},
    {"VOUCHER", TYPE::VOUCHER},
}};

const std::array<engine::EnumName<CardData::WEAPON_TYPE>, 4> CardData::weaponTypeNames = {{
    {"MELEE", WEAPON_TYPE::MELEE},
    {"RANGED", WEAPON_TYPE::RANGED},
    {"OTHER", WEAPON_TYPE::OTHER},
    {"ARMOUR", WEAPON_TYPE::ARMOUR},
}};

std::string CardData::ColorName(COLOR color) {
  return std::string(engine::EnumToName<COLOR>(colorNames, color));
}

void CardData::SetName(std::string text) {
  name = std::move(text);
  // Compared without clone marks, so "Junk(Clone)" still counts as JUNK. Writing `name` directly
  // would leave `known` stale.
  const std::string shown = GetDisplayName();
  known = shown == "Junk" ? KNOWN::JUNK : shown == "Astra" ? KNOWN::ASTRA : KNOWN::OTHER;
}

std::string CardData::GetDisplayName() const {
  static constexpr std::string_view kClone = "(Clone)";
  std::string result = name;
  // The search resumes where the mark was cut, so "Junk(Clone)(Clone)" loses both.
  for (auto at = result.find(kClone); at != std::string::npos; at = result.find(kClone, at))
    result.erase(at, kClone.size());
  return result;
}

std::string CardData::GetSaveDataName() const {
  std::string result = GetDisplayName();
  for (const auto& token : upgrades) result += ":" + token;
  return result;
}

const AnimationData* CardData::GetWeaponAnimation(const AnimationData* defaultRanged,
                                                  const AnimationData* defaultMelee) const {
  // OTHER and ARMOUR get the ranged animation too.
  return weaponType == WEAPON_TYPE::MELEE ? defaultMelee : defaultRanged;
}

bool CardData::CanPurchase(const Run& run) const {
  // A card without a purchase rule is never offered.
  return purchasable && purchasable->CanPurchase(run);
}

int CardData::GetPrice(const Run& run) const {
  const int expenses = run.GetData().difficulty.expensesOn * 5;
  // With expensesOn at 1, a voucher priced 20 costs 25 and any other card 20.
  return (cardType == TYPE::VOUCHER ? price : 15) + expenses;
}

// The token list is replaced, but values change from where they stand, so a second call on the
// same object would add its bonuses again. COST twice on a card of cost 1 gives 0, then stays 0. A
// colour token leaves `upgraded` alone.
void CardData::ApplyUpgrades(const std::vector<std::string>& mUpgrades) {
  upgrades = mUpgrades;
  for (const auto& token : upgrades) {
    if (auto newColor = engine::EnumFromName<COLOR>(colorNames, token);
        newColor && *newColor != COLOR::NONE) {
      color = *newColor;
    } else if (token == "COST") {
      cost = std::max(cost - 1, 0);
      upgraded = true;
    } else if (token == "DAMAGE") {
      damage += 1;
      upgraded = true;
    } else if (token == "CHARGE") {
      charges += 1;
      upgraded = true;
    }
  }
}

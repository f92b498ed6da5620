#pragma once

#include <array>
#include <memory>
#include <string>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// What a shop voucher does the moment it is bought: open a deck edit on the shop, or a run service
// (heal, level up, reroll the boss, coins, an implant owed). The deck-editing types double as the
// edit's action, so their numbers are fixed.
class OnPurchaseEffect : public CardEffect {
 public:
  enum class TYPE {
    REMOVE_CARD = 0,
    UPGRADE_WEAPON_DAMAGE = 1,
    UPGRADE_WEAPON_CHARGE = 2,
    REDUCE_CARD_COST = 3,
    CHANGE_CARD_COLOR_RED = 4,
    CHANGE_CARD_COLOR_BLUE = 5,
    DUPLICATE_CARD = 6,
    REROLL_BOSS = 7,
    SELECT_A_CARD = 8,
    SELECT_AN_ITEM = 9,
    HEAL_CREW = 10,
    CHANGE_CARD_COLOR_GREEN = 11,
    CHANGE_CARD_COLOR_YELLOW = 12,
    CHOOSE_IMPLANT = 13,
    INCREASE_XP = 14,
    INCREASE_COINS = 15
  };
  static const std::array<engine::EnumName<TYPE>, 16> typeNames;

  TYPE type = TYPE::REMOVE_CARD;
  int selectable = 1;  // how many cards the player may pick
  int total = 3;       // how many cards are offered; the amount for HEAL_CREW and INCREASE_COINS

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnPurchase(Shop& shop, const CardDataPtr& cardData, SaveData& saveData) const override;

  // The deck edit's title and button keys for a type; empty for the run services.
  static std::string TitleKey(TYPE type);
  static std::string ButtonKey(TYPE type);
};

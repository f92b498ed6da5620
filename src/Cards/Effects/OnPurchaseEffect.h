#pragma once

#include <array>
#include <memory>
#include <string>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"
#include "Cards/Effects/PurchaseAction.h"

// What a shop voucher does the moment it is bought: open a deck edit on the shop, or a run service
// (heal, level up, reroll the boss, coins, an implant owed). The deck-editing types double as the
// edit's action, so their numbers are fixed.
class OnPurchaseEffect : public CardEffect {
 public:
  using TYPE = PurchaseAction;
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

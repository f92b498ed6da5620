/*
 * Declares a cost modifier described by a rule and a colour, with the amount computed on request
 * and not stored.
 */
#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Makes the carrying card cheaper by the state of the battle; asked again on every cost query.
class CostReduction : public CardEffect {
 public:
  // A new type also needs an entry in typeNames, whose size must grow with it, and a case in
  // GetCostBonus.
  enum class TYPE {
    CARDS_PLAYED = 0,
    CARDS_DISCARDED = 1,
    DAMAGE_TAKEN = 2,
    DAMAGE_DEALT = 3,
    JUNK = 4,
    RANGED_WEAPONS_EQUIPPED = 5,
    CARDS_IN_HAND = 6,
    FIGHTERS_BURNT = 7,
    FIGHTERS_MOVED = 8,
    MELEE_WEAPONS_EQUIPPED = 9,
    CARDS_NOT_FROM_DECK = 10,
    BLUE_AND_YELLOW_PLAYED = 11,
    RED_AND_GREEN_PLAYED = 12,
    GREEN_AND_YELLOW_HAND = 13,
    DIFFERENT_COLORS = 14
  };
  static const std::array<engine::EnumName<TYPE>, 15> typeNames;

  TYPE type = TYPE::CARDS_PLAYED;
  // Read by CARDS_IN_HAND only; the two-colour rules name their colours in the code.
  CardData::COLOR color = CardData::COLOR::NONE;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  int GetCostBonus(Battle& battle, CardCore& cardCore) const override;
};

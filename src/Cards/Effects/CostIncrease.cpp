/*
 * Answers each cost query with a surcharge worked out from the present hand size and stores
 * nothing, so the price follows the hand.
 */
#include "Cards/Effects/CostIncrease.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<CostIncrease::TYPE>, 1> CostIncrease::typeNames = {{
    {"CARDS_IN_HAND", TYPE::CARDS_IN_HAND},
}};

std::shared_ptr<CardEffect> CostIncrease::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<CostIncrease>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  return effect;
}

// With five cards in the hand, the carrier included, the bonus is 4.
int CostIncrease::GetCostBonus(Battle& battle, CardCore&) const {
  if (!battle.Hand()) return 0;
  // The carrier is one of the hand's cards.
  return type == TYPE::CARDS_IN_HAND ? battle.HandSize() - 1 : 0;
}

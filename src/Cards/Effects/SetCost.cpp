/*
 * Overwrites the stored cost of the cards in hand with one value from the record, whether that
 * raises or lowers them.
 */
#include "Cards/Effects/SetCost.h"

#include "States/Battle.h"

using B = Battle;

std::shared_ptr<CardEffect> SetCost::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<SetCost>();
  effect->value = fields.Int("value", effect->value);
  return effect;
}

void SetCost::OnPlayed(Battle& battle, const CardDataPtr&, Battler*) const {
  for (CardCore* card : battle.HandCards()) card->SetCost(value);
}

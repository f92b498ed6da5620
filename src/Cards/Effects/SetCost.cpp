/*
 * Overwrites the cost of the cards held when it is played, dear and cheap alike; cards drawn
 * afterwards are not touched.
 */
#include "Cards/Effects/SetCost.h"

#include "Cards/Effects/EffectBattle.h"

using B = EffectBattle;

std::shared_ptr<CardEffect> SetCost::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<SetCost>();
  effect->value = fields.Int("value", effect->value);
  return effect;
}

void SetCost::OnPlayed(const CardDataPtr&, Battler*) const {
  for (CardCore* card : B::HandCards()) card->SetCost(value);
}

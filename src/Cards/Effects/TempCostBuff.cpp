#include "Cards/Effects/TempCostBuff.h"

#include "States/Battle.h"

using B = Battle;

std::shared_ptr<CardEffect> TempCostBuff::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<TempCostBuff>();
  effect->buff = fields.Int("buff", effect->buff);
  return effect;
}

void TempCostBuff::OnPlayed(Battle& battle, const CardDataPtr&, Battler*) const {
  B::PlaySound("Gadget");
  // Replaces any pending buff; playing the next card pays it and resets it.
  if (battle.Player()) battle.Player()->tempCostBuff = buff;
}

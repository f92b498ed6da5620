/*
 * Adds the record's value to the uses of the target's weapon; without a target or its
 * battlerWeapon, playing the card changes nothing.
 */
#include "Cards/Effects/IncreaseUses.h"

#include "States/Battle.h"

using B = Battle;

std::shared_ptr<CardEffect> IncreaseUses::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<IncreaseUses>();
  effect->value = fields.Int("value", effect->value);
  return effect;
}

void IncreaseUses::OnPlayed(Battle&, const CardDataPtr&, Battler* target) const {
  if (target && target->battlerWeapon) target->battlerWeapon->IncreaseUses(value);
}

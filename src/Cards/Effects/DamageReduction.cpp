/*
 * Lowers weapon damage through the same hook DamageBonus uses to raise it, by returning a negative
 * bonus. Four cards in hand give -4; an empty or absent hand gives 0.
 */
#include "Cards/Effects/DamageReduction.h"

#include "Cards/Effects/EffectBattle.h"

using B = EffectBattle;

const std::array<engine::EnumName<DamageReduction::TYPE>, 1> DamageReduction::typeNames = {{
    {"HAND_SIZE", TYPE::HAND_SIZE},
}};

std::shared_ptr<CardEffect> DamageReduction::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<DamageReduction>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  return effect;
}

int DamageReduction::GetDamageBonus(Battler&) const {
  // The type has a single value and is not consulted.
  return -B::HandSize();
}

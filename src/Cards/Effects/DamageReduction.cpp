/*
 * Lowers damage through the same GetDamageBonus hook that DamageBonus uses to raise it, by
 * returning a negative number: four cards in the hand give -4.
 */
#include "Cards/Effects/DamageReduction.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<DamageReduction::TYPE>, 1> DamageReduction::typeNames = {{
    {"HAND_SIZE", TYPE::HAND_SIZE},
}};

std::shared_ptr<CardEffect> DamageReduction::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<DamageReduction>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  return effect;
}

int DamageReduction::GetDamageBonus(Battle& battle, Battler&) const {
  // The type has a single value and is not consulted.
  return -battle.HandSize();
}

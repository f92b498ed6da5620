/*
 * Answers a broken weapon with extra damage for the carrier, by the value read from JSON. The hook
 * is not told whose weapon broke, so it pays the same for each break.
 */
#include "Cards/Effects/OnWeaponBreakEffect.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<OnWeaponBreakEffect::TYPE>, 1> OnWeaponBreakEffect::typeNames = {{
    {"DAMAGE_BONUS", TYPE::DAMAGE_BONUS},
}};

std::shared_ptr<CardEffect> OnWeaponBreakEffect::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<OnWeaponBreakEffect>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->value = fields.Int("value", effect->value);
  return effect;
}

void OnWeaponBreakEffect::OnWeaponBreak(Battle& battle, Battler& source) const {
  if (type == TYPE::DAMAGE_BONUS) battle.GainDamage(&source, value);
}

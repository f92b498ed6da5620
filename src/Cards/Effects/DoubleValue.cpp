/*
 * Doubles a value on the target by reading it and adding the same amount again: a burn of 3 is
 * given 3 more. The EffectBattle helpers accept a null target, reading 0 and adding nothing.
 */
#include "Cards/Effects/DoubleValue.h"

#include "Cards/Effects/EffectBattle.h"

using B = EffectBattle;

const std::array<engine::EnumName<DoubleValue::TYPE>, 3> DoubleValue::typeNames = {{
    {"DAMAGE", TYPE::DAMAGE},
    {"BLOCK", TYPE::BLOCK},
    {"BURN", TYPE::BURN},
}};

std::shared_ptr<CardEffect> DoubleValue::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<DoubleValue>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  return effect;
}

void DoubleValue::OnPlayed(const CardDataPtr&, Battler* target) const {
  switch (type) {
    case TYPE::DAMAGE:
      // Tests for a weapon first because GainDamage checks only the weapon slot, not whether it is
      // filled.
      if (B::HasWeapon(target)) B::GainDamage(target, B::PermanentDamage(target));
      break;
    case TYPE::BLOCK:
      B::AddBlock(target, B::Block(target));
      break;
    case TYPE::BURN:
      B::AddBurn(target, B::Burn(target));
      break;
  }
}

/*
 * Doubles a figure by reading its present amount and adding that much again through the ordinary
 * gain call, so 5 block gains 5 more and 0 stays 0.
 */
#include "Cards/Effects/DoubleValue.h"

#include "States/Battle.h"

using B = Battle;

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

void DoubleValue::OnPlayed(Battle& battle, const CardDataPtr&, Battler* target) const {
  switch (type) {
    case TYPE::DAMAGE:
      // Temporary damage is left out of the doubling, while the gain is permanent because
      // GainDamage's last argument defaults to false.
      if (B::HasWeapon(target)) battle.GainDamage(target, B::PermanentDamage(target));
      break;
    case TYPE::BLOCK:
      battle.AddBlock(target, B::Block(target));
      break;
    case TYPE::BURN:
      battle.AddBurn(target, B::Burn(target));
      break;
  }
}

/*
 * Rewards a fighter for changing position with damage, charges or block. Read sets the type and
 * the amount, and OnMove passes both on to the battle.
 */
#include "Cards/Effects/OnMoveEffect.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<OnMoveEffect::TYPE>, 3> OnMoveEffect::typeNames = {{
    {"INCREASE_DAMAGE", TYPE::INCREASE_DAMAGE},
    {"INCREASE_CHARGES", TYPE::INCREASE_CHARGES},
    {"INCREASE_BLOCK", TYPE::INCREASE_BLOCK},
}};

std::shared_ptr<CardEffect> OnMoveEffect::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<OnMoveEffect>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->value = fields.Int("value", effect->value);
  return effect;
}

// Each call pays the full value again and keeps no count, so a carrier moved twice with value 2 is
// granted 2 each time.
void OnMoveEffect::OnMove(Battle& battle, Battler& source) const {
  switch (type) {
    case TYPE::INCREASE_DAMAGE:
      battle.GainDamage(&source, value);
      break;
    case TYPE::INCREASE_CHARGES:
      battle.GainCharges(&source, value);
      break;
    case TYPE::INCREASE_BLOCK:
      battle.AddBlock(&source, value);
      break;
  }
}

/*
 * Reads a condition and a value, and answers an attack with the full value or 0, changing nothing.
 */
#include "Cards/Effects/AttackBonus.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<AttackBonus::TYPE>, 2> AttackBonus::typeNames = {{
    {"IS_BURNT", TYPE::IS_BURNT},
    {"IS_FROZEN", TYPE::IS_FROZEN},
}};

std::shared_ptr<CardEffect> AttackBonus::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<AttackBonus>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->value = fields.Int("value", effect->value);
  return effect;
}

int AttackBonus::GetAttackBonus(Battle&, Battler&, Battler& target) const {
  const BattlerHealth* health = target.battlerHealth.get();
  if (!health) return 0;
  if (type == TYPE::IS_BURNT) return health->burn > 0 ? value : 0;
  // Freeze still pending counts as well: 0 freeze with 1 pending and a value of 3 gives 3.
  return health->freeze + health->pendingFreeze > 0 ? value : 0;
}

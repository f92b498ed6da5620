/*
 * Pays a reward after an attack that leaves its target dead. OnAttack goes by whether the target
 * still lives and ignores the damage dealt, so the size of the final blow makes no difference.
 */
#include "Cards/Effects/OnKill.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<OnKill::TYPE>, 5> OnKill::typeNames = {{
    {"DRAW_CARDS", TYPE::DRAW_CARDS},
    {"GAIN_ENERGY", TYPE::GAIN_ENERGY},
    {"REDUCE_COSTS", TYPE::REDUCE_COSTS},
    {"RECHARGE", TYPE::RECHARGE},
    {"GAIN_CREDITS", TYPE::GAIN_CREDITS},
}};

std::shared_ptr<CardEffect> OnKill::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<OnKill>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->value = fields.Int("value", effect->value);
  return effect;
}

void OnKill::OnAttack(Battle& battle, Battler& source, Battler& target, int) const {
  if (target.IsAlive()) return;
  switch (type) {
    case TYPE::DRAW_CARDS:
      battle.Draw(value);
      break;
    case TYPE::GAIN_ENERGY:
      battle.IncreaseEnergy(value);
      break;
    case TYPE::REDUCE_COSTS:
      // Without a hand the reward is simply dropped; the credits below treat an absent player the
      // same way.
      if (battle.Hand()) battle.Hand()->RandomReduceCost(value);
      break;
    case TYPE::RECHARGE:
      // Charges go to the attacker, not to the whole crew.
      battle.GainCharges(&source, value);
      break;
    case TYPE::GAIN_CREDITS:
      if (battle.Player()) battle.Player()->AddCredits(value);
      break;
  }
}

/*
 * Answers a blocked hit through two OnBlock overloads, one given the battler and one given a card.
 * Each type acts in just one of them, REDUCE_COST in the card overload and the other two in the
 * battler overload, so no type takes effect in both.
 */
#include "Cards/Effects/OnBlockEffect.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<OnBlockEffect::TYPE>, 3> OnBlockEffect::typeNames = {{
    {"INCREASE_DAMAGE", TYPE::INCREASE_DAMAGE},
    {"REDUCE_COST", TYPE::REDUCE_COST},
    {"REDUCE_COST_HAND", TYPE::REDUCE_COST_HAND},
}};

std::shared_ptr<CardEffect> OnBlockEffect::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<OnBlockEffect>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->value = fields.Int("value", effect->value);
  return effect;
}

void OnBlockEffect::OnBlock(Battle& battle, Battler& source) const {
  switch (type) {
    case TYPE::INCREASE_DAMAGE:
      battle.GainDamage(&source, value);
      break;
    case TYPE::REDUCE_COST:
      break;
    case TYPE::REDUCE_COST_HAND:
      // Lowers cost by a fixed 1; value is not used.
      if (battle.Hand()) battle.Hand()->RandomReduceCost(1);
      break;
  }
}

void OnBlockEffect::OnBlock(Battle&, CardCore& cardCore) const {
  if (type == TYPE::REDUCE_COST) cardCore.ReduceCost(value);
}

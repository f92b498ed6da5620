/*
 * Multiplies the effect's value by the battle's count of played cards and hands the product to the
 * target as damage, block or healing.
 */
#include "Cards/Effects/CardsPlayed.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<CardsPlayed::TYPE>, 3> CardsPlayed::typeNames = {{
    {"DAMAGE", TYPE::DAMAGE},
    {"BLOCK", TYPE::BLOCK},
    {"HEAL", TYPE::HEAL},
}};

std::shared_ptr<CardEffect> CardsPlayed::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<CardsPlayed>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->value = fields.Int("value", effect->value);
  return effect;
}

void CardsPlayed::OnPlayed(Battle& battle, const CardDataPtr&, Battler* target) const {
  // A value of 2 with 3 cards counted gives 6; with none counted the amount is 0.
  const int amount = value * battle.PlayedCount();
  switch (type) {
    case TYPE::DAMAGE:
      battle.GainDamage(target, amount);
      break;
    case TYPE::BLOCK:
      battle.AddBlock(target, amount);
      break;
    case TYPE::HEAL:
      battle.Heal(target, amount);
      break;
  }
}

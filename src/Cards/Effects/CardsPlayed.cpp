/*
 * Multiplies the record's value by the count of cards played and gives the result to the target in
 * the form `type` selects.
 */
#include "Cards/Effects/CardsPlayed.h"

#include "Cards/Effects/EffectBattle.h"

using B = EffectBattle;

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

void CardsPlayed::OnPlayed(const CardDataPtr&, Battler* target) const {
  // Worked out once for all three forms: value 2 after 3 cards gives 6, and a count of 0 gives 0.
  const int amount = value * B::PlayedCount();
  switch (type) {
    case TYPE::DAMAGE:
      B::GainDamage(target, amount);
      break;
    case TYPE::BLOCK:
      B::AddBlock(target, amount);
      break;
    case TYPE::HEAL:
      B::Heal(target, amount);
      break;
  }
}

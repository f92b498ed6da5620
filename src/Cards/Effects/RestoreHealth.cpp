/*
 * Heals through the battle when a card is played: Read takes the kind and amount from the record,
 * and OnPlayed sends them to one target or the whole crew.
 */
#include "Cards/Effects/RestoreHealth.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<RestoreHealth::TYPE>, 2> RestoreHealth::typeNames = {{
    {"HEAL_ONE", TYPE::HEAL_ONE},
    {"HEAL_ALL", TYPE::HEAL_ALL},
}};

std::shared_ptr<CardEffect> RestoreHealth::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<RestoreHealth>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->health = fields.Int("health", effect->health);
  return effect;
}

void RestoreHealth::OnPlayed(Battle& battle, const CardDataPtr&, Battler* target) const {
  if (type == TYPE::HEAL_ONE) {
    battle.Heal(target, health);
  } else {
    // HEAL_ALL never looks at target, so the choice made for the card has no influence here.
    for (Battler* hero : battle.Crew()) battle.Heal(hero, health);
  }
}

/*
 * Playing the card asks the battle's card chooser for a reward; the record supplies no settings.
 */
#include "Cards/Effects/Loot.h"

#include "Cards/CardChooser.h"
#include "States/Battle.h"

using B = Battle;

std::shared_ptr<CardEffect> Loot::Read(engine::JsonReader&, EffectReferences&) {
  auto effect = std::make_shared<Loot>();
  return effect;
}

void Loot::OnPlayed(Battle& battle, const CardDataPtr&, Battler*) const {
  battle.Chooser()->Reward();
}

#include "Cards/Effects/Loot.h"

#include "States/Battle.h"
#include "UI/ChooseOverlay.h"

using B = Battle;

std::shared_ptr<CardEffect> Loot::Read(engine::JsonReader&, EffectReferences&) {
  auto effect = std::make_shared<Loot>();
  return effect;
}

void Loot::OnPlayed(Battle& battle, const CardDataPtr&, Battler*) const {
  if (ChooseOverlay* chooser = battle.Chooser()) chooser->Reward();
}

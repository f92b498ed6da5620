/*
 * Asks the choose overlay for a reward when the card is played; without an overlay, playing it
 * does nothing.
 */
#include "Cards/Effects/Loot.h"

#include "Cards/Effects/EffectBattle.h"
#include "UI/ChooseOverlay.h"

using B = EffectBattle;

std::shared_ptr<CardEffect> Loot::Read(engine::JsonReader&, EffectReferences&) {
  auto effect = std::make_shared<Loot>();
  return effect;
}

void Loot::OnPlayed(const CardDataPtr&, Battler*) const {
  if (ChooseOverlay::instance) ChooseOverlay::instance->Reward();
}

#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Opens the card chooser on three random items (the loot reward).
class Loot : public CardEffect {
 public:
  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnPlayed(Battle& battle, const CardDataPtr& cardData, Battler* target) const override;
};

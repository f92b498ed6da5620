#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Scales with the cards played earlier this turn: weapon damage, block or healing for the target.
class CardsPlayed : public CardEffect {
 public:
  enum class TYPE { DAMAGE = 0, BLOCK = 1, HEAL = 2 };
  static const std::array<engine::EnumName<TYPE>, 3> typeNames;

  TYPE type = TYPE::DAMAGE;
  int value = 0;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnPlayed(Battle& battle, const CardDataPtr& cardData, Battler* target) const override;
};

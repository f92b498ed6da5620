#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Doubles the target's permanent weapon damage, its block or its burn.
class DoubleValue : public CardEffect {
 public:
  enum class TYPE { DAMAGE = 0, BLOCK = 1, BURN = 2 };
  static const std::array<engine::EnumName<TYPE>, 3> typeNames;

  TYPE type = TYPE::DAMAGE;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnPlayed(Battle& battle, const CardDataPtr& cardData, Battler* target) const override;
};

/*
 * Declares a healing card effect that Read builds from a record and OnPlayed applies without
 * changing it.
 */
#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Heals the target or every living hero.
class RestoreHealth : public CardEffect {
 public:
  enum class TYPE { HEAL_ONE = 0, HEAL_ALL = 1 };
  static const std::array<engine::EnumName<TYPE>, 2> typeNames;

  TYPE type = TYPE::HEAL_ONE;
  // Not shared out: HEAL_ALL with 5 gives 5 to each hero.
  int health = 0;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnPlayed(Battle& battle, const CardDataPtr& cardData, Battler* target) const override;
};

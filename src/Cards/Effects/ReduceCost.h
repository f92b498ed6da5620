#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Makes hand cards of a colour, or made in the battle, cheaper by 1; or random cards by value.
class ReduceCost : public CardEffect {
 public:
  enum class TYPE { ALL_BLUE = 0, ALL_RED = 1, RANDOM = 2, ALL_GREEN = 3, OUTSIDE_DECK = 4 };
  static const std::array<engine::EnumName<TYPE>, 5> typeNames;

  TYPE type = TYPE::ALL_BLUE;
  int value = 0;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnPlayed(Battle& battle, const CardDataPtr& cardData, Battler* target) const override;
};

#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Makes the carrying card dearer by the other cards in the hand.
class CostIncrease : public CardEffect {
 public:
  enum class TYPE { CARDS_IN_HAND = 0 };
  static const std::array<engine::EnumName<TYPE>, 1> typeNames;

  TYPE type = TYPE::CARDS_IN_HAND;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  int GetCostBonus(Battle& battle, CardCore& cardCore) const override;
};

#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Acts when the carrying card itself is discarded: it gets cheaper and stays in the hand.
class OnDiscardedEffect : public CardEffect {
 public:
  enum class TYPE { REDUCE_COST = 0 };
  static const std::array<engine::EnumName<TYPE>, 1> typeNames;

  TYPE type = TYPE::REDUCE_COST;
  int value = 0;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  bool OnDiscarded(Battle& battle, CardCore& cardCore) const override;
};

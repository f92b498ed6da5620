#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Moves the target to the top or the bottom of its own side.
class Move : public CardEffect {
 public:
  enum class TYPE { TOP = 0, BOTTOM = 1 };
  static const std::array<engine::EnumName<TYPE>, 2> typeNames;

  TYPE type = TYPE::TOP;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnPlayed(Battle& battle, const CardDataPtr& cardData, Battler* target) const override;
};

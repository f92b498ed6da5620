#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Discards from the hand when played: random cards, colourless cards, or weapons of one kind.
class Discard : public CardEffect {
 public:
  enum class TYPE { DEFAULT = 0, COLORLESS = 1, RANGED_WEAPONS = 2, MELEE_WEAPONS = 3 };
  static const std::array<engine::EnumName<TYPE>, 4> typeNames;

  TYPE type = TYPE::DEFAULT;
  int discard = 0;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnPlayed(Battle& battle, const CardDataPtr& cardData, Battler* target) const override;
};

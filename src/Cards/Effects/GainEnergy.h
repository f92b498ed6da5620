#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Energy now, energy at the next turn start, or one energy per junk card in the hand.
class GainEnergy : public CardEffect {
 public:
  enum class TYPE { INSTANT = 0, UNDERLOAD = 1, JUNK = 2 };
  static const std::array<engine::EnumName<TYPE>, 3> typeNames;

  TYPE type = TYPE::INSTANT;
  int energy = 0;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnPlayed(Battle& battle, const CardDataPtr& cardData, Battler* target) const override;
};

#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Less damage for the carrying weapon, one per card in the hand.
class DamageReduction : public CardEffect {
 public:
  enum class TYPE { HAND_SIZE = 0 };
  static const std::array<engine::EnumName<TYPE>, 1> typeNames;

  TYPE type = TYPE::HAND_SIZE;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  int GetDamageBonus(Battle& battle, Battler& source) const override;
};

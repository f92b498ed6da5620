#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Extra damage against a burnt or frozen target; never scaled by the ongoing factor.
class AttackBonus : public CardEffect {
 public:
  enum class TYPE { IS_BURNT = 0, IS_FROZEN = 1 };
  static const std::array<engine::EnumName<TYPE>, 2> typeNames;

  TYPE type = TYPE::IS_BURNT;
  int value = 0;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  int GetAttackBonus(Battle& battle, Battler& source, Battler& target) const override;
};

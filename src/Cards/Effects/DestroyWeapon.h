#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"
#include "Data/AnimationData.h"

// Trades the target's weapon for a blast: its damage hits every enemy, credited to the target.
class DestroyWeapon : public CardEffect {
 public:
  enum class TYPE { DAMAGE_ALL = 0 };
  static const std::array<engine::EnumName<TYPE>, 1> typeNames;

  TYPE type = TYPE::DAMAGE_ALL;
  AnimationDataPtr explodeAnimation;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnPlayed(Battle& battle, const CardDataPtr& cardData, Battler* target) const override;
};

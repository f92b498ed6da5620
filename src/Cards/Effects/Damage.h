#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"
#include "Data/AnimationData.h"

// Hits the target, everyone, three random fighters, or every fighter without block, with no
// source fighter.
class Damage : public CardEffect {
 public:
  enum class TARGET { SINGLE = 0, ALL = 1, RANDOM = 2, NO_BLOCK = 3 };
  static const std::array<engine::EnumName<TARGET>, 4> targetNames;

  TARGET target = TARGET::SINGLE;
  int damage = 0;
  AnimationDataPtr explodeAnimation;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnPlayed(Battle& battle, const CardDataPtr& cardData, Battler* target) const override;
};

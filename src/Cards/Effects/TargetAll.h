#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"
#include "Data/AnimationData.h"

// Acts on every living fighter, or on the crew: damage, burn, weapon damage, charges, weapons.
class TargetAll : public CardEffect {
 public:
  enum class TYPE {
    DAMAGE = 0,
    BURN = 1,
    BOOST_CREW_DAMAGE = 2,
    BOOST_ALL_DAMAGE = 3,
    RECHARGE_CREW = 4,
    EQUIP_ALL = 5,
    EQUIP_RANDOM = 6
  };
  static const std::array<engine::EnumName<TYPE>, 7> typeNames;

  TYPE type = TYPE::DAMAGE;
  int value = 0;
  CardDataPtr weapon;
  AnimationDataPtr explodeAnimation;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnPlayed(Battle& battle, const CardDataPtr& cardData, Battler* target) const override;
};

#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Charges for the target's weapon or the weapon cards in hand; or the target's weapon removed.
class Recharge : public CardEffect {
 public:
  enum class TYPE { RECHARGE = 0, DESTORY = 1, HAND = 2 };
  static const std::array<engine::EnumName<TYPE>, 3> typeNames;

  TYPE type = TYPE::RECHARGE;
  int charges = 0;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnPlayed(Battle& battle, const CardDataPtr& cardData, Battler* target) const override;
};

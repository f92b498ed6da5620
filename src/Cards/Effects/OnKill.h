#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Acts after the carrier's attack when the target did not survive it.
class OnKill : public CardEffect {
 public:
  enum class TYPE { DRAW_CARDS = 0, GAIN_ENERGY = 1, REDUCE_COSTS = 2, RECHARGE = 3, GAIN_CREDITS = 4 };
  static const std::array<engine::EnumName<TYPE>, 5> typeNames;

  TYPE type = TYPE::DRAW_CARDS;
  int value = 0;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnAttack(Battle& battle, Battler& source, Battler& target, int damageDealt) const override;
};

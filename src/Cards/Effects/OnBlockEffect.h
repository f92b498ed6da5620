#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Acts when its carrier, a hero with block, is hit; on a hand card, when any such hero is.
class OnBlockEffect : public CardEffect {
 public:
  enum class TYPE { INCREASE_DAMAGE = 0, REDUCE_COST = 1, REDUCE_COST_HAND = 2 };
  static const std::array<engine::EnumName<TYPE>, 3> typeNames;

  TYPE type = TYPE::INCREASE_DAMAGE;
  int value = 0;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  using CardEffect::OnBlock;
  void OnBlock(Battle& battle, Battler& source) const override;
  void OnBlock(Battle& battle, CardCore& cardCore) const override;
};

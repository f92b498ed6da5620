#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// While its carrier lives, every red (or blue) card costs one more.
class ColorCostChange : public CardEffect {
 public:
  enum class TYPE { INCREASE = 0 };
  static const std::array<engine::EnumName<TYPE>, 1> typeNames;

  CardData::COLOR color = CardData::COLOR::NONE;
  TYPE type = TYPE::INCREASE;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnSummon(Battle& battle, Battler& source) const override;
  void OnDeath(Battle& battle, Battler& source) const override;
};

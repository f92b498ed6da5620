/*
 * Declares the turn-start effect for fighters; a card gets no override of its own here. The color
 * field matters to REDUCE_COST alone, and value to block and health, since the other types use
 * fixed amounts.
 */
#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Acts when its carrier's side begins a turn.
class OnTurnStartEffect : public CardEffect {
 public:
  enum class TYPE { GAIN_BLOCK = 0, GAIN_HEALTH = 1, GAIN_ENERGY = 2, REDUCE_COST = 3, REDUCE_WEAPON = 4 };
  static const std::array<engine::EnumName<TYPE>, 5> typeNames;

  CardData::COLOR color = CardData::COLOR::NONE;
  int value = 0;
  TYPE type = TYPE::GAIN_BLOCK;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  using CardEffect::OnTurnStart;
  void OnTurnStart(Battle& battle, Battler& source) const override;
};

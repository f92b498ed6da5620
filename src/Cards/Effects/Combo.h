#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Draws a card when a card of a colour, or a junk card, was played earlier this turn.
class Combo : public CardEffect {
 public:
  enum class TYPE { DRAW = 0, JUNK_DRAW = 1 };
  static const std::array<engine::EnumName<TYPE>, 2> typeNames;

  TYPE type = TYPE::DRAW;
  int value = 0;  // carried with the record; no rule reads it
  CardData::COLOR color = CardData::COLOR::NONE;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnPlayed(Battle& battle, const CardDataPtr& cardData, Battler* target) const override;
};

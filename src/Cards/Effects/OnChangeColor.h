#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Acts when the energy pool changes colour: one energy on the turn's third change.
class OnChangeColor : public CardEffect {
 public:
  enum class TYPE { GAIN_ENERGY = 0 };
  static const std::array<engine::EnumName<TYPE>, 1> typeNames;

  TYPE type = TYPE::GAIN_ENERGY;
  CardData::COLOR color = CardData::COLOR::NONE;  // carried with the record; no rule reads it
  int value = 0;                                  // carried with the record; no rule reads it

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnColorChange(Battle& battle, Battler& source, CardData::COLOR lastColor) const override;
};

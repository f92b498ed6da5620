/*
 * Declares a card effect with a single setting, the recolouring mode; OnPlayed is const, so one
 * loaded effect can be played repeatedly without its mode changing.
 */
#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Recolours every card in the hand when played.
class ChangeColor : public CardEffect {
 public:
  enum class TYPE { ALL_BLUE = 0, ALL_RED = 1, RANDOM = 2 };
  static const std::array<engine::EnumName<TYPE>, 3> typeNames;

  TYPE type = TYPE::ALL_BLUE;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnPlayed(Battle& battle, const CardDataPtr& cardData, Battler* target) const override;
};

#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Puts cards into the hand or the draw pile when played: copies of one record, random records
// of a colour, or a copy of the target's weapon.
class AddCard : public CardEffect {
 public:
  enum class LOCATION { HAND = 0, DECK = 1, RANDOM_COLOR = 2, CLONE_WEAPON = 3, RANDOM_ALL_COLORS = 4 };
  static const std::array<engine::EnumName<LOCATION>, 5> locationNames;

  LOCATION location = LOCATION::HAND;
  CardDataPtr cardToAdd;
  int total = 0;
  CardData::COLOR color = CardData::COLOR::NONE;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnPlayed(Battle& battle, const CardDataPtr& cardData, Battler* target) const override;
};

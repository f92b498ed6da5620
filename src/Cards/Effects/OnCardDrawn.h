#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Acts when a card enters the hand: weapon damage or block for a drawn card of a colour, weapon
// damage for a card made in the battle.
class OnCardDrawn : public CardEffect {
 public:
  enum class TYPE { GAIN_DAMAGE = 0, GAIN_BLOCK = 1, OUTSIDE_DECK_BONUS = 2 };
  static const std::array<engine::EnumName<TYPE>, 3> typeNames;

  CardData::COLOR color = CardData::COLOR::NONE;
  int value = 0;
  TYPE type = TYPE::GAIN_DAMAGE;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnCardCreated(Battle& battle, Battler& source, CardCore& cardCore) const override;
};

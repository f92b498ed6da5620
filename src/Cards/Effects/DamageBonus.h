#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Extra damage for the carrying weapon by the state of the battle; counted by the ongoing factor.
class DamageBonus : public CardEffect {
 public:
  enum class TYPE {
    TURN_RAMP = 0,
    BLOCK = 1,
    CARDS_IN_HAND = 2,
    SMALL_HAND = 3,
    ANOTHER_ASTRA = 4,
    CARDS_PLAYED = 5,
    LOW_HEALTH = 6,
    DECK_SIZE = 7,
    JUNK_HAND = 8,
    THREE_WEAPONS_EQUIPPED = 9,
    DIFFERENT_COLORS = 10,
    COLOR_CARDS_NOT_FROM_DECK = 11
  };
  static const std::array<engine::EnumName<TYPE>, 12> typeNames;

  TYPE type = TYPE::TURN_RAMP;
  int value = 0;
  CardData::COLOR color = CardData::COLOR::NONE;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  int GetDamageBonus(Battle& battle, Battler& source) const override;
};

/*
 * Declares a card effect whose type, set once by Read, selects which weapons gain damage and by
 * how much.
 */
#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Weapon damage for the target's weapon or for weapon cards in the hand.
class IncreaseDamage : public CardEffect {
 public:
  enum class TYPE {
    STANDARD = 0,
    DOUBLE = 1,
    TEMP = 2,
    BUFF_HAND = 3,
    CARDS_IN_HAND = 4,
    BLOCK = 5,
    RANDOM_IN_HAND = 6,
    CARD_DRAWN_COST = 7,
    BUFF_HAND_COLORED = 8,
    BUFF_HAND_MELEE = 9,
    BUFF_HAND_RANGED = 10
  };
  static const std::array<engine::EnumName<TYPE>, 11> typeNames;

  TYPE type = TYPE::STANDARD;
  // Read passes this 2 as the default for the record's field. DOUBLE, CARDS_IN_HAND, BLOCK,
  // RANDOM_IN_HAND and CARD_DRAWN_COST do not use it.
  int damage = 2;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnPlayed(Battle& battle, const CardDataPtr& cardData, Battler* target) const override;
};

/*
 * Declares an effect set up once by Read; the const OnAttack hook only reads its fields, so
 * repeated attacks do not alter it.
 */
#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"
#include "Data/AnimationData.h"

// Acts after the carrier's attack: on the attacker, the target, the crew, the hand or the energy.
class OnAttackEffect : public CardEffect {
 public:
  enum class TYPE {
    REDUCE_COST = 0,
    HEAL = 1,
    REMOVE_CHARGE = 2,
    LOCK_DRAW_CARD = 3,
    STEAL = 4,
    DISCARD = 5,
    GAIN_BLOCK = 6,
    DAMAGE_CREW = 7,
    BUFF_WEAPON = 8,
    GAIN_ENERGY = 9,
    ADD_JUNK = 10,
    GLITCH = 11,
    BURN = 12,
    REDUCE_MAX_HEALTH = 13,
    BUFF_HAND = 14,
    MOVE_UP = 15,
    MOVE_DOWN = 16,
    INCREASE_COST = 17,
    REDUCE_DAMAGE_HAND = 18,
    FREEZE = 19,
    RESET_TARGET_ATTACK = 20,
    REMOVE_COLORS = 21,
    DISCARD_COLORLESS = 22,
    RANDOMISE_CARDS = 23
  };
  static const std::array<engine::EnumName<TYPE>, 24> typeNames;

  TYPE type = TYPE::REDUCE_COST;
  // Means an amount for types such as HEAL or BURN and a number of cards for DISCARD or
  // REMOVE_COLORS; GLITCH, FREEZE and others ignore it.
  int value = 0;
  AnimationDataPtr explodeAnimation;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  // Only GAIN_ENERGY looks at damageDealt.
  void OnAttack(Battle& battle, Battler& source, Battler& target, int damageDealt) const override;
};

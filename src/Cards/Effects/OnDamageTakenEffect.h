/*
 * Declares a card effect with two reactions to lost health, one for a fighter and one for a card,
 * both set up by the same fields. The hooks are const, so a reaction changes the battle, the
 * fighter or the card and leaves the effect's own settings alone.
 */
#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"
#include "Data/AnimationData.h"

// Acts when its carrier loses health; on a hand card, when a hero does.
class OnDamageTakenEffect : public CardEffect {
 public:
  enum class TYPE {
    DAMAGE_BONUS = 0,
    REDUCE_CARD = 1,
    DRAW_CARD = 2,
    BUFF_HAND = 3,
    LOSE_ENERGY = 4,
    BLOW_BACK = 5,
    REDUCE_SOURCE_DAMAGE = 6,
    REDUCE_COST = 7
  };
  static const std::array<engine::EnumName<TYPE>, 8> typeNames;

  TYPE type = TYPE::DAMAGE_BONUS;
  int value = 0;
  AnimationDataPtr explodeAnimation;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  using CardEffect::OnDamageTaken;
  void OnDamageTaken(Battle& battle, Battler& battler, Battler* source, int damageTaken) const override;
  void OnDamageTaken(Battle& battle, CardCore& cardCore, int damageTaken) const override;
};

#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Draws cards when played, or takes a weapon of one kind straight out of the draw pile.
class DrawCards : public CardEffect {
 public:
  enum class TYPE {
    STANDARD = 0,
    SET_COST_ZERO = 1,
    MELEE_WEAPON = 2,
    RANGED_WEAPON = 3,
    COPY_CARD = 4,
    WEAPON_AND_BUFF = 5,
    BUFF_IF_WEAPONS = 6,
    DRAW_TILL = 7
  };
  static const std::array<engine::EnumName<TYPE>, 8> typeNames;

  TYPE type = TYPE::STANDARD;
  int totalDraws = 1;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnPlayed(Battle& battle, const CardDataPtr& cardData, Battler* target) const override;
};

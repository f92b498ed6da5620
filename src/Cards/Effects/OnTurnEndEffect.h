#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Acts when its carrier's side ends a turn, or, on a card left in the hand, when the player's turn
// ends. DISABLE_COLOR keeps a colour unplayable until the turn after, or until its carrier dies.
class OnTurnEndEffect : public CardEffect {
 public:
  enum class TYPE {
    DISCARD = 0,
    DRAW_TILL = 1,
    EMPTY_HAND_ENERGY = 2,
    EMPTY_HAND_BLOCK = 3,
    REDUCE_COST = 4,
    EMPTY_HAND_DAMAGE = 5,
    NOT_USED = 6,
    JUNK_HAND_BLOCK = 7,
    JUNK_HAND_REDUCE = 8,
    CHANGE_COLOR = 9,
    DISABLE_COLOR = 10,
    INCREASE_COST_HAND = 11,
    REDUCE_COST_OUTSIDE_DECK = 12,
    ASSIGN_A_COLOR = 13,
    ALL_EQUIPPED_DRAW = 14,
    ALL_EQUIPPED_REDUCE = 15,
    INCREASE_COST = 16,
    DISCARD_SELF = 17
  };
  static const std::array<engine::EnumName<TYPE>, 18> typeNames;

  TYPE type = TYPE::DISCARD;
  int value = 0;
  CardData::COLOR color = CardData::COLOR::NONE;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  using CardEffect::OnTurnEnd;
  void OnTurnEnd(Battle& battle, Battler& source) const override;
  void OnTurnEnd(Battle& battle, CardCore& cardCore) const override;
  void OnDeath(Battle& battle, Battler& source) const override;
};

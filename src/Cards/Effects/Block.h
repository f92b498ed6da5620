#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Block for the target, the whole crew or the armed crew when played; or, carried by a slot, block
// at each of its turn starts.
class Block : public CardEffect {
 public:
  enum class TYPE {
    SINGLE = 0,
    ALL = 1,
    ON_TURN_START = 2,
    TOTAL_CARDS_PLAYED = 3,
    CARDS_IN_HAND = 4,
    WEAPON_EQUIPPED = 5
  };
  static const std::array<engine::EnumName<TYPE>, 6> typeNames;

  TYPE type = TYPE::SINGLE;
  int block = 0;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  using CardEffect::OnTurnStart;
  void OnPlayed(Battle& battle, const CardDataPtr& cardData, Battler* target) const override;
  void OnTurnStart(Battle& battle, Battler& source) const override;
};

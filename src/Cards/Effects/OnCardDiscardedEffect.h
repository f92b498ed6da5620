#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Acts when any hand card is discarded; EQUIP takes a discarded weapon instead of letting it
// go back to the draw pile.
class OnCardDiscardedEffect : public CardEffect {
 public:
  enum class TYPE {
    REMOVED = 0,
    BOOST_DAMAGE_RED = 1,
    BOOST_DAMAGE_BLUE = 2,
    HEAL = 3,
    BLOCK = 4,
    EQUIP = 5,
    BOOST_DAMAGE = 6
  };
  static const std::array<engine::EnumName<TYPE>, 7> typeNames;

  TYPE type = TYPE::REMOVED;
  int value = 1;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  bool OnCardDiscarded(Battle& battle, Battler& source, CardCore& cardCore) const override;
};

#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Opens the card chooser on the top of the draw pile; the card taken may get cheaper.
class Discover : public CardEffect {
 public:
  enum class TYPE {
    DISCOVER = 0,
    DISCOVER_AND_REDUCE = 1,
    REDUCE_MELEE_WEAPON = 2,
    REDUCE_RANGED_WEAPON = 3
  };
  static const std::array<engine::EnumName<TYPE>, 4> typeNames;

  TYPE type = TYPE::DISCOVER;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnPlayed(Battle& battle, const CardDataPtr& cardData, Battler* target) const override;
};

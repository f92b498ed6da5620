#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Rewards the carrier's side when the card just played is exactly the turn's requiredCards-th.
class PlayXCards : public CardEffect {
 public:
  enum class TYPE { DRAW_CARD = 0, GAIN_ENERGY = 1, RECHARGE = 2, GAIN_BLOCK = 3 };
  static const std::array<engine::EnumName<TYPE>, 4> typeNames;

  TYPE type = TYPE::DRAW_CARD;
  int requiredCards = 0;
  int value = 0;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  using CardEffect::OnCardPlayed;
  void OnCardPlayed(Battle& battle, Battler& source, CardCore& cardCore) const override;
};

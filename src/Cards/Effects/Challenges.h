#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// A run challenge bought in the shop. Buying one records it in the run's vouchers, where the battle
// finds it by its tags until the challenge is settled; the junk challenge also fills the deck.
class Challenges : public CardEffect {
 public:
  enum class TYPE { NONE = 0, JUNK = 1, REVIVE = 2 };
  static const std::array<engine::EnumName<TYPE>, 3> typeNames;

  TYPE type = TYPE::NONE;
  CardDataPtr cardData;  // carried with the record; no rule reads it
  int value = 0;         // junk cards added, for JUNK

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnPurchase(Shop& shop, const CardDataPtr& cardData, SaveData& saveData) const override;
};

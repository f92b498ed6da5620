#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Acts when a card is played: on the carrier for a card of a colour or a junk card; or, on a card
// in the hand, equips that card to the weaponless heroes after the turn's second yellow card.
class OnCardPlayedEffect : public CardEffect {
 public:
  enum class TYPE { GAIN_DAMAGE = 0, GAIN_BLOCK = 1, GAIN_DAMAGE_JUNK = 2, AUTO_EQUIP_TWO_YELLOW = 3 };
  static const std::array<engine::EnumName<TYPE>, 4> typeNames;

  CardData::COLOR color = CardData::COLOR::NONE;
  int value = 0;
  TYPE type = TYPE::GAIN_DAMAGE;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  using CardEffect::OnCardPlayed;
  void OnCardPlayed(Battle& battle, Battler& source, CardCore& cardCore) const override;
  void OnCardPlayed(Battle& battle, CardCore& cardCore, CardCore& played) const override;
};

#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Acts when a weapon is equipped to its carrier (and a few types when it leaves); on a played card,
// RETRIGGER runs the target's weapon's equip effects again.
class OnEquipWeapon : public CardEffect {
 public:
  enum class TYPE {
    GAIN_BLOCK = 0,
    DRAW_CARD = 1,
    INCREASE_DAMAGE = 2,
    GAIN_ENERGY = 3,
    NO_EFFECT_BONUS = 4,
    DOUBLE_DAMAGE = 5,
    RETRIGGER = 6,
    COPY_ATTACK = 7,
    HAND_BUFF_DAMAGE = 8,
    BURN = 9,
    DISCARD_CARDS = 10,
    BOTTOM_BONUS = 11,
    DRAW_CARD_WEAPON_TYPE = 12,
    COPY_LAST_CARD = 13,
    INCREASE_DAMAGE_RED_CARDS = 14,
    INCREASE_DAMAGE_BLUE_CARDS = 15,
    ADD_RANDOM_WEAPON = 16,
    DISCARD_ALL = 17,
    BOOST_ADJACENT = 18,
    ADD_CARD = 19,
    DRAW_BIG_ATTACK = 20,
    RANDOMISE_COLOR = 21,
    LOCK_DRAW_BUTTON = 22,
    HAND_BUFF_WEAPON = 23
  };
  static const std::array<engine::EnumName<TYPE>, 24> typeNames;

  TYPE type = TYPE::GAIN_BLOCK;
  int value = 0;
  CardData::WEAPON_TYPE weaponType = CardData::WEAPON_TYPE::MELEE;
  CardDataPtr card;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnEquip(Battle& battle, Battler& source, const CardDataPtr& cardData, int damage) const override;
  void OnUnEquip(Battle& battle, Battler& source) const override;
  void OnPlayed(Battle& battle, const CardDataPtr& cardData, Battler* target) const override;
};

#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// One-off battle tricks: equipping weapons from the pile, the catalog or the hand, burn, locking the
// next turn's draw, transforming hand cards. The blackjack voucher acts only when bought.
class Misc : public CardEffect {
 public:
  enum class TYPE {
    EQUIP_WEAPON_FROM_DECK = 0,
    REMOVE_BURN = 1,
    PLAY_BLACK_JACK = 2,
    EQUIP_RANDOM_MELEE = 3,
    EQUIP_RANDOM_RANGED = 4,
    APPLY_BURN = 5,
    LOCK_DRAW_CARD = 6,
    EQUIP_RANDOM_CARD = 7,
    TRANSFORM_JUNK = 8,
    TRANSFORM_LEFTMOST = 9
  };
  static const std::array<engine::EnumName<TYPE>, 10> typeNames;

  TYPE type = TYPE::EQUIP_WEAPON_FROM_DECK;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnPlayed(Battle& battle, const CardDataPtr& cardData, Battler* target) const override;
  // PLAY_BLACK_JACK opens the blackjack table of the shop; nothing else acts when bought.
  void OnPurchase(Shop& shop, const CardDataPtr& cardData, SaveData& saveData) const override;
};

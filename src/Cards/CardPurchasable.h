#pragma once

#include <array>
#include <memory>

#include "Cards/CardData.h"

// When a card may be offered in the shop.
class CardPurchasable {
 public:
  enum class TYPE {
    ALWAYS = 0,
    NEVER = 1,
    AT_LEVEL = 2,
    NOT_AFTER_BOSS = 3,
    CAN_REMOVE_CARDS = 4,
    HAS_NON_UPGRADED_WEAPON = 5,
    IS_NOT_QUEST_MODE = 6,
    HAS_CARDS_NOT_X_COLOR = 7
  };
  static const std::array<engine::EnumName<TYPE>, 8> typeNames;

  bool CanPurchase(const CardData::Run& run) const;

  TYPE type = TYPE::ALWAYS;
  int level = 0;  // carried with the record; no rule reads it
  CardData::COLOR color = CardData::COLOR::NONE;
};

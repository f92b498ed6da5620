#pragma once

// What a voucher does the moment it is bought (OnPurchaseEffect::TYPE): edit the deck, or call one of
// the run's services. The deck-editing kinds double as the deck editor's action, and the numbers
// are the records' own, so they are fixed. Apart from the effect, so the shop's rules can name
// them without reaching the effect's code.
enum class PurchaseAction {
  REMOVE_CARD = 0,
  UPGRADE_WEAPON_DAMAGE = 1,
  UPGRADE_WEAPON_CHARGE = 2,
  REDUCE_CARD_COST = 3,
  CHANGE_CARD_COLOR_RED = 4,
  CHANGE_CARD_COLOR_BLUE = 5,
  DUPLICATE_CARD = 6,
  REROLL_BOSS = 7,
  SELECT_A_CARD = 8,
  SELECT_AN_ITEM = 9,
  HEAL_CREW = 10,
  CHANGE_CARD_COLOR_GREEN = 11,
  CHANGE_CARD_COLOR_YELLOW = 12,
  CHOOSE_IMPLANT = 13,
  INCREASE_XP = 14,
  INCREASE_COINS = 15
};

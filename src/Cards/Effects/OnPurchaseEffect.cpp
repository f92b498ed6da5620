/*
 * Carries out what a voucher does when bought and supplies the texts for it. OnPurchase sends the
 * deck-editing types to one call on the shop and each run service to a call of its own. TitleKey
 * and ButtonKey are static and work from the type alone, so a caller that has only the action can
 * look up its texts without the effect.
 */
#include "Cards/Effects/OnPurchaseEffect.h"

#include "Shop/Shop.h"

const std::array<engine::EnumName<OnPurchaseEffect::TYPE>, 16> OnPurchaseEffect::typeNames = {{
    {"REMOVE_CARD", TYPE::REMOVE_CARD},
    {"UPGRADE_WEAPON_DAMAGE", TYPE::UPGRADE_WEAPON_DAMAGE},
    {"UPGRADE_WEAPON_CHARGE", TYPE::UPGRADE_WEAPON_CHARGE},
    {"REDUCE_CARD_COST", TYPE::REDUCE_CARD_COST},
    {"CHANGE_CARD_COLOR_RED", TYPE::CHANGE_CARD_COLOR_RED},
    {"CHANGE_CARD_COLOR_BLUE", TYPE::CHANGE_CARD_COLOR_BLUE},
    {"DUPLICATE_CARD", TYPE::DUPLICATE_CARD},
    {"REROLL_BOSS", TYPE::REROLL_BOSS},
    {"SELECT_A_CARD", TYPE::SELECT_A_CARD},
    {"SELECT_AN_ITEM", TYPE::SELECT_AN_ITEM},
    {"HEAL_CREW", TYPE::HEAL_CREW},
    {"CHANGE_CARD_COLOR_GREEN", TYPE::CHANGE_CARD_COLOR_GREEN},
    {"CHANGE_CARD_COLOR_YELLOW", TYPE::CHANGE_CARD_COLOR_YELLOW},
    {"CHOOSE_IMPLANT", TYPE::CHOOSE_IMPLANT},
    {"INCREASE_XP", TYPE::INCREASE_XP},
    {"INCREASE_COINS", TYPE::INCREASE_COINS},
}};

// The selectable and total fields are read for every type, though the boss reroll, the implant
// choice and the crew's level-up use neither.
std::shared_ptr<CardEffect> OnPurchaseEffect::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<OnPurchaseEffect>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->selectable = fields.Int("selectable", effect->selectable);
  effect->total = fields.Int("total", effect->total);
  return effect;
}

// Returns a key, not the finished title. For the colour types the key carries an argument, as in
// CHANGE_COLOR_TO:RED.
std::string OnPurchaseEffect::TitleKey(TYPE type) {
  switch (type) {
    case TYPE::REMOVE_CARD:
      return "SELECT_TO_REMOVE";
    case TYPE::UPGRADE_WEAPON_DAMAGE:
      return "INCREASE_ONE_DAMAGE";
    case TYPE::UPGRADE_WEAPON_CHARGE:
      return "INCREASE_ONE_CHARGES";
    case TYPE::REDUCE_CARD_COST:
      return "REDUCE_ONE";
    // The colour goes straight after the colon: the template fills it into the title.
    case TYPE::CHANGE_CARD_COLOR_RED:
      return "CHANGE_COLOR_TO:RED";
    case TYPE::CHANGE_CARD_COLOR_BLUE:
      return "CHANGE_COLOR_TO:BLUE";
    case TYPE::CHANGE_CARD_COLOR_GREEN:
      return "CHANGE_COLOR_TO:GREEN";
    case TYPE::CHANGE_CARD_COLOR_YELLOW:
      return "CHANGE_COLOR_TO:YELLOW";
    case TYPE::DUPLICATE_CARD:
      return "DUPLICATE_CARD";
    case TYPE::SELECT_A_CARD:
      return "ADD_TO_DECK";
    case TYPE::SELECT_AN_ITEM:
      return "SELECT_AN_ITEM";
    // The five run services end here with an empty string, and so would a new deck-editing type
    // that was given no case.
    default:
      return {};
  }
}

// Groups types more coarsely than TitleKey: both weapon upgrades share one key, and so do the four
// colours. A new deck-editing type needs a case in both methods.
std::string OnPurchaseEffect::ButtonKey(TYPE type) {
  switch (type) {
    case TYPE::REMOVE_CARD:
      return "REMOVE";
    case TYPE::UPGRADE_WEAPON_DAMAGE:
    case TYPE::UPGRADE_WEAPON_CHARGE:
      return "UPGRADE";
    case TYPE::CHANGE_CARD_COLOR_RED:
    case TYPE::CHANGE_CARD_COLOR_BLUE:
    case TYPE::CHANGE_CARD_COLOR_GREEN:
    case TYPE::CHANGE_CARD_COLOR_YELLOW:
      return "CHANGE";
    case TYPE::REDUCE_CARD_COST:
    case TYPE::DUPLICATE_CARD:
    case TYPE::SELECT_A_CARD:
    case TYPE::SELECT_AN_ITEM:
      return "CHOOSE";
    default:
      return {};
  }
}

void OnPurchaseEffect::OnPurchase(Shop& shop, const CardDataPtr&, SaveData&) const {
  switch (type) {
    // The deck edit's action is the effect's own type; it draws its offer as it opens.
    case TYPE::REMOVE_CARD:
    case TYPE::UPGRADE_WEAPON_DAMAGE:
    case TYPE::UPGRADE_WEAPON_CHARGE:
    case TYPE::REDUCE_CARD_COST:
    case TYPE::CHANGE_CARD_COLOR_RED:
    case TYPE::CHANGE_CARD_COLOR_BLUE:
    case TYPE::CHANGE_CARD_COLOR_GREEN:
    case TYPE::CHANGE_CARD_COLOR_YELLOW:
    case TYPE::DUPLICATE_CARD:
    case TYPE::SELECT_A_CARD:
    case TYPE::SELECT_AN_ITEM:
      // With the defaults of 1 and 3 the player is offered three cards and may pick one.
      shop.OpenDeckEdit(type, selectable, total);
      break;
    case TYPE::REROLL_BOSS:
      shop.ReRollBoss();
      break;
    case TYPE::HEAL_CREW:
      // Here total is an amount, not a number of offered cards: a total of 5 asks for 5 points of
      // healing.
      shop.HealCrew(total);
      break;
    case TYPE::CHOOSE_IMPLANT:
      shop.ChooseImplant();
      break;
    case TYPE::INCREASE_XP:
      shop.LevelUpCrew();
      break;
    case TYPE::INCREASE_COINS:
      shop.AddCoins(total);
      break;
  }
}

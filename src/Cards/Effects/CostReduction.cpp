/*
 * Lowers its card's cost according to the battle: Read stores which rule applies, and GetCostBonus
 * turns that rule into a zero or negative bonus. Nothing is cached, so the discount follows the
 * hand, the turn's counters and the fighters' state as they change. Most of the counting is left
 * to EffectBattle.
 */
#include "Cards/Effects/CostReduction.h"

#include "Cards/Effects/EffectBattle.h"

using B = EffectBattle;

const std::array<engine::EnumName<CostReduction::TYPE>, 15> CostReduction::typeNames = {{
    {"CARDS_PLAYED", TYPE::CARDS_PLAYED},
    {"CARDS_DISCARDED", TYPE::CARDS_DISCARDED},
    {"DAMAGE_TAKEN", TYPE::DAMAGE_TAKEN},
    {"DAMAGE_DEALT", TYPE::DAMAGE_DEALT},
    {"JUNK", TYPE::JUNK},
    {"RANGED_WEAPONS_EQUIPPED", TYPE::RANGED_WEAPONS_EQUIPPED},
    {"CARDS_IN_HAND", TYPE::CARDS_IN_HAND},
    {"FIGHTERS_BURNT", TYPE::FIGHTERS_BURNT},
    {"FIGHTERS_MOVED", TYPE::FIGHTERS_MOVED},
    {"MELEE_WEAPONS_EQUIPPED", TYPE::MELEE_WEAPONS_EQUIPPED},
    {"CARDS_NOT_FROM_DECK", TYPE::CARDS_NOT_FROM_DECK},
    {"BLUE_AND_YELLOW_PLAYED", TYPE::BLUE_AND_YELLOW_PLAYED},
    {"RED_AND_GREEN_PLAYED", TYPE::RED_AND_GREEN_PLAYED},
    {"GREEN_AND_YELLOW_HAND", TYPE::GREEN_AND_YELLOW_HAND},
    {"DIFFERENT_COLORS", TYPE::DIFFERENT_COLORS},
}};

std::shared_ptr<CardEffect> CostReduction::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<CostReduction>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->color = fields.Enum<CardData::COLOR>("color", CardData::colorNames, effect->color);
  return effect;
}

namespace {

// Unarmed fighters do not count, because WeaponIs first asks whether a weapon is there.
int CountCrewWith(CardData::WEAPON_TYPE weaponType) {
  return B::CountFighters([weaponType](const Battler& b) { return B::WeaponIs(&b, weaponType); }, false);
}

// Tells presence, not number: three green cards and one green card give the same answer.
bool HandHas(CardData::COLOR color) {
  return B::CountHand([color](const CardCore& c) { return c.color == color; }) > 0;
}

}  // namespace

// The bonus is added to the cost, hence the minus signs. The card passed in is not consulted, so
// the rules that count the hand do not leave the carrier out.
int CostReduction::GetCostBonus(CardCore&) const {
  PlayerState* player = B::Player();
  if (!player) return 0;
  switch (type) {
    case TYPE::CARDS_PLAYED:
      return -B::PlayedCount();
    case TYPE::CARDS_DISCARDED:
      // The discard counter lives on the hand, unlike the damage and move counters, so it needs
      // its own null test.
      return B::Hand() ? -B::Hand()->discardedThisTurn : 0;
    case TYPE::DAMAGE_TAKEN:
      return -player->damageTakenThisTurn;
    case TYPE::DAMAGE_DEALT:
      return -player->damageDealtThisTurn;
    case TYPE::JUNK:
      return -B::CountHand([](const CardCore& c) { return B::IsJunk(c); });
    case TYPE::RANGED_WEAPONS_EQUIPPED:
      return -CountCrewWith(CardData::WEAPON_TYPE::RANGED);
    case TYPE::CARDS_IN_HAND:
      // Matches color exactly; with NONE it counts the colourless cards, not the whole hand.
      return -B::CountHand([this](const CardCore& c) { return c.color == color; });
    case TYPE::FIGHTERS_BURNT:
      return -B::CountFighters([](const Battler& b) { return B::Burn(&b) > 0; }, true);
    case TYPE::FIGHTERS_MOVED:
      return -player->movedThisTurn;
    case TYPE::MELEE_WEAPONS_EQUIPPED:
      return -CountCrewWith(CardData::WEAPON_TYPE::MELEE);
    case TYPE::CARDS_NOT_FROM_DECK:
      return -B::CountHand([](const CardCore& c) { return c.source != CardCore::SOURCE::DECK; });
    case TYPE::BLUE_AND_YELLOW_PLAYED:
      // A flat 2 once both colours have been played; further blue or yellow cards add nothing.
      return B::PlayedCount(CardData::COLOR::BLUE) > 0 && B::PlayedCount(CardData::COLOR::YELLOW) > 0 ? -2
                                                                                                      : 0;
    case TYPE::RED_AND_GREEN_PLAYED:
      return B::PlayedCount(CardData::COLOR::RED) > 0 && B::PlayedCount(CardData::COLOR::GREEN) > 0 ? -2 : 0;
    case TYPE::GREEN_AND_YELLOW_HAND:
      return HandHas(CardData::COLOR::GREEN) && HandHas(CardData::COLOR::YELLOW) ? -2 : 0;
    case TYPE::DIFFERENT_COLORS: {
      int count = 0;
      // Each colour adds at most one, as HandHas yields 0 or 1. A hand of two reds, a blue and a
      // colourless card counts 2 and returns -2; the largest discount is 4.
      for (auto c :
           {CardData::COLOR::RED, CardData::COLOR::GREEN, CardData::COLOR::BLUE, CardData::COLOR::YELLOW})
        count += HandHas(c);
      return -count;
    }
  }
  return 0;
}

/*
 * Turns the state of the battle into a negated count that serves as a cost bonus. Read stores the
 * rule and a colour; GetCostBonus then recounts from the hand, the fighters or the player's
 * per-turn counters on each call. No result is kept, so nothing has to be invalidated when the
 * battle changes. The two-colour rules give a flat two off, the others one off per unit counted.
 */
#include "Cards/Effects/CostReduction.h"

#include "States/Battle.h"

using B = Battle;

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

// The false leaves enemies out, so only living heroes holding this kind of weapon count.
int CountCrewWith(const Battle& battle, CardData::WEAPON_TYPE weaponType) {
  return battle.CountFighters([weaponType](const Battler& b) { return B::WeaponIs(&b, weaponType); }, false);
}

// Reduces the count to yes or no, so several cards of one colour weigh the same as one.
bool HandHas(const Battle& battle, CardData::COLOR color) {
  return battle.CountHand([color](const CardCore& c) { return c.color == color; }) > 0;
}

}  // namespace

int CostReduction::GetCostBonus(Battle& battle, CardCore&) const {
  PlayerState* player = battle.Player();
  if (!player) return 0;
  switch (type) {
    case TYPE::CARDS_PLAYED:
      return -battle.PlayedCount();
    case TYPE::CARDS_DISCARDED:
      // The player state can exist without a hand, so the hand needs its own test.
      return battle.Hand() ? -battle.Hand()->discardedThisTurn : 0;
    case TYPE::DAMAGE_TAKEN:
      return -player->damageTakenThisTurn;
    case TYPE::DAMAGE_DEALT:
      return -player->damageDealtThisTurn;
    case TYPE::JUNK:
      return -battle.CountHand([](const CardCore& c) { return B::IsJunk(c); });
    case TYPE::RANGED_WEAPONS_EQUIPPED:
      return -CountCrewWith(battle, CardData::WEAPON_TYPE::RANGED);
    case TYPE::CARDS_IN_HAND:
      // The default colour NONE counts colourless cards, not the whole hand.
      return -battle.CountHand([this](const CardCore& c) { return c.color == color; });
    case TYPE::FIGHTERS_BURNT:
      // Enemies count here too, and the amount of burn does not matter: a hero with 5 burn and an
      // enemy with 1 give -2.
      return -battle.CountFighters([](const Battler& b) { return B::Burn(&b) > 0; }, true);
    case TYPE::FIGHTERS_MOVED:
      return -player->movedThisTurn;
    case TYPE::MELEE_WEAPONS_EQUIPPED:
      return -CountCrewWith(battle, CardData::WEAPON_TYPE::MELEE);
    case TYPE::CARDS_NOT_FROM_DECK:
      return -battle.CountHand([](const CardCore& c) { return c.source != CardCore::SOURCE::DECK; });
    case TYPE::BLUE_AND_YELLOW_PLAYED:
      // Both colours are required: three blue and no yellow give 0, one of each gives -2, and
      // further cards add nothing.
      return battle.PlayedCount(CardData::COLOR::BLUE) > 0 && battle.PlayedCount(CardData::COLOR::YELLOW) > 0
                 ? -2
                 : 0;
    case TYPE::RED_AND_GREEN_PLAYED:
      return battle.PlayedCount(CardData::COLOR::RED) > 0 && battle.PlayedCount(CardData::COLOR::GREEN) > 0
                 ? -2
                 : 0;
    case TYPE::GREEN_AND_YELLOW_HAND:
      return HandHas(battle, CardData::COLOR::GREEN) && HandHas(battle, CardData::COLOR::YELLOW) ? -2 : 0;
    case TYPE::DIFFERENT_COLORS: {
      int count = 0;
      for (auto c :
           {CardData::COLOR::RED, CardData::COLOR::GREEN, CardData::COLOR::BLUE, CardData::COLOR::YELLOW})
        count += HandHas(battle, c);
      // Each bool added above is 0 or 1, so the result runs from 0 to -4. A hand of two reds, a
      // blue and a colourless card gives -2.
      return -count;
    }
  }
  // Each case returns, so only a value outside the listed types gets here.
  return 0;
}

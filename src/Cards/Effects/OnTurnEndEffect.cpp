/*
 * Applies effects at the end of a turn, to a fighter or to a card left in the hand. The two
 * OnTurnEnd overloads split the types between them, and a type that belongs to one does nothing in
 * the other. DISABLE_COLOR also spans two methods: OnTurnEnd adds the colour to the player's
 * disabled list and OnDeath takes it out again.
 */
#include "Cards/Effects/OnTurnEndEffect.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<OnTurnEndEffect::TYPE>, 18> OnTurnEndEffect::typeNames = {{
    {"DISCARD", TYPE::DISCARD},
    {"DRAW_TILL", TYPE::DRAW_TILL},
    {"EMPTY_HAND_ENERGY", TYPE::EMPTY_HAND_ENERGY},
    {"EMPTY_HAND_BLOCK", TYPE::EMPTY_HAND_BLOCK},
    {"REDUCE_COST", TYPE::REDUCE_COST},
    {"EMPTY_HAND_DAMAGE", TYPE::EMPTY_HAND_DAMAGE},
    {"NOT_USED", TYPE::NOT_USED},
    {"JUNK_HAND_BLOCK", TYPE::JUNK_HAND_BLOCK},
    {"JUNK_HAND_REDUCE", TYPE::JUNK_HAND_REDUCE},
    {"CHANGE_COLOR", TYPE::CHANGE_COLOR},
    {"DISABLE_COLOR", TYPE::DISABLE_COLOR},
    {"INCREASE_COST_HAND", TYPE::INCREASE_COST_HAND},
    {"REDUCE_COST_OUTSIDE_DECK", TYPE::REDUCE_COST_OUTSIDE_DECK},
    {"ASSIGN_A_COLOR", TYPE::ASSIGN_A_COLOR},
    {"ALL_EQUIPPED_DRAW", TYPE::ALL_EQUIPPED_DRAW},
    {"ALL_EQUIPPED_REDUCE", TYPE::ALL_EQUIPPED_REDUCE},
    {"INCREASE_COST", TYPE::INCREASE_COST},
    {"DISCARD_SELF", TYPE::DISCARD_SELF},
}};

std::shared_ptr<CardEffect> OnTurnEndEffect::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<OnTurnEndEffect>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->value = fields.Int("value", effect->value);
  effect->color = fields.Enum<CardData::COLOR>("color", CardData::colorNames, effect->color);
  return effect;
}

namespace {

// Counts the crew's heroes that hold a weapon; the two ALL_EQUIPPED types compare the result with
// 3.
int ArmedHeroes(const Battle& battle) {
  int armed = 0;
  for (Battler* hero : battle.Crew()) armed += B::HasWeapon(hero);
  return armed;
}

bool HandHasJunk(const Battle& battle) {
  return !battle.HandCards([](const CardCore& c) { return B::IsJunk(c); }).empty();
}

}  // namespace

void OnTurnEndEffect::OnTurnEnd(Battle& battle, Battler& source) const {
  PlayerHand* hand = battle.Hand();
  switch (type) {
    case TYPE::DISCARD:
      if (!hand) break;
      // A set colour wins over value: the discard is then by colour, and value counts only when
      // colour is NONE.
      if (color != CardData::COLOR::NONE) {
        hand->Discard(color);
      } else {
        hand->Discard(value);
      }
      break;
    case TYPE::DRAW_TILL:
      // Draws just the shortfall: value 5 with 3 cards in hand draws 2, and with 5 or more
      // nothing.
      if (value - battle.HandSize() > 0) battle.Draw(value - battle.HandSize());
      break;
    case TYPE::EMPTY_HAND_ENERGY:
      // The hand must exist as well as be empty, so a battle without a hand does not count as an
      // empty one. The amount is fixed at 1.
      if (hand && battle.HandSize() == 0 && battle.Mana()) battle.Mana()->Underload(1);
      break;
    case TYPE::EMPTY_HAND_BLOCK:
      // The whole crew gets 1 block each, not just the carrier, and value plays no part.
      if (hand && battle.HandSize() == 0)
        for (Battler* hero : battle.Crew()) battle.AddBlock(hero, 1);
      break;
    case TYPE::EMPTY_HAND_DAMAGE:
      if (hand && battle.HandSize() == 0) battle.GainDamage(&source, value);
      break;
    case TYPE::JUNK_HAND_BLOCK:
      // One junk card is enough, and more of them add nothing to the fixed 2 block.
      if (HandHasJunk(battle)) battle.AddBlock(&source, 2);
      break;
    case TYPE::JUNK_HAND_REDUCE:
      if (hand && HandHasJunk(battle)) hand->RandomReduceCost(1);
      break;
    case TYPE::DISABLE_COLOR:
      // Each run adds an entry, even when the colour is already listed.
      if (battle.Player()) battle.Player()->disabledColors.push_back(color);
      break;
    case TYPE::INCREASE_COST_HAND:
      if (hand) hand->RandomIncreaseCost(color);
      break;
    case TYPE::REDUCE_COST_OUTSIDE_DECK:
      // Picks among cards whose source is OTHER, the mark that effects such as ADD_CARD give the
      // cards they create. With none in hand the pick is null and nothing happens.
      if (CardCore* card = B::Pick(
              battle.HandCards([](const CardCore& c) { return c.source == CardCore::SOURCE::OTHER; })))
        card->ReduceCost(1);
      break;
    case TYPE::ASSIGN_A_COLOR:
      // Only colourless cards are candidates, so a card that has a colour keeps it.
      if (CardCore* card =
              B::Pick(battle.HandCards([](const CardCore& c) { return c.color == CardData::COLOR::NONE; })))
        card->RandomiseColor();
      break;
    case TYPE::ALL_EQUIPPED_DRAW:
      // Needs three armed heroes, so a crew reduced to two cannot trigger it even with both armed.
      if (ArmedHeroes(battle) >= 3) battle.Draw(1);
      break;
    case TYPE::ALL_EQUIPPED_REDUCE:
      if (hand && ArmedHeroes(battle) >= 3) hand->RandomReduceCost(2);
      break;
    // Card-form types, and the one kept for old records: nothing on a fighter.
    case TYPE::REDUCE_COST:
    case TYPE::NOT_USED:
    case TYPE::CHANGE_COLOR:
    case TYPE::INCREASE_COST:
    case TYPE::DISCARD_SELF:
      break;
  }
}

// Works on the single card passed in. The default branch swallows the fighter types, which would
// otherwise act once more for a card that carries them.
void OnTurnEndEffect::OnTurnEnd(Battle& battle, CardCore& cardCore) const {
  switch (type) {
    case TYPE::REDUCE_COST:
      cardCore.ReduceCost(value);
      break;
    case TYPE::CHANGE_COLOR:
      cardCore.RandomiseColor();
      break;
    case TYPE::INCREASE_COST:
      cardCore.IncreaseCost(1);
      break;
    case TYPE::DISCARD_SELF:
      if (battle.Hand()) battle.Hand()->Discard(cardCore);
      break;
    default:
      break;
  }
}

void OnTurnEndEffect::OnDeath(Battle& battle, Battler&) const {
  if (type != TYPE::DISABLE_COLOR || !battle.Player()) return;
  auto& disabled = battle.Player()->disabledColors;
  auto it = std::find(disabled.begin(), disabled.end(), color);
  // Removes one entry, so a second entry of the same colour still keeps it disabled. The check
  // matters because erasing end() is undefined.
  if (it != disabled.end()) disabled.erase(it);
}

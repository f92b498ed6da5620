/*
 * Reads a discard rule from JSON and, on play, passes the player's hand either a number of cards
 * or a list chosen by colour or weapon kind. The number matters to DEFAULT only; the other modes
 * discard all their matches.
 */
#include "Cards/Effects/Discard.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<Discard::TYPE>, 4> Discard::typeNames = {{
    {"DEFAULT", TYPE::DEFAULT},
    {"COLORLESS", TYPE::COLORLESS},
    {"RANGED_WEAPONS", TYPE::RANGED_WEAPONS},
    {"MELEE_WEAPONS", TYPE::MELEE_WEAPONS},
}};

std::shared_ptr<CardEffect> Discard::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<Discard>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->discard = fields.Int("discard", effect->discard);
  return effect;
}

void Discard::OnPlayed(Battle& battle, const CardDataPtr&, Battler*) const {
  PlayerHand* hand = battle.Hand();
  if (!hand) return;
  switch (type) {
    case TYPE::DEFAULT:
      hand->Discard(discard);
      break;
    case TYPE::COLORLESS:
      // HandCards returns a separate list, so the choice is complete before Discard starts to
      // change the hand. With no match the list is empty.
      hand->Discard(battle.HandCards([](const CardCore& c) { return c.color == CardData::COLOR::NONE; }));
      break;
    case TYPE::RANGED_WEAPONS:
      hand->Discard(battle.HandCards(
          [](const CardCore& c) { return B::IsWeaponCard(c, CardData::WEAPON_TYPE::RANGED); }));
      break;
    case TYPE::MELEE_WEAPONS:
      hand->Discard(battle.HandCards(
          [](const CardCore& c) { return B::IsWeaponCard(c, CardData::WEAPON_TYPE::MELEE); }));
      break;
  }
}

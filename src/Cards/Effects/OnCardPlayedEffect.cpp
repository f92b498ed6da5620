/*
 * Reacts to a played card through two OnCardPlayed overloads. The first gives the carrying battler
 * damage or block when the played card matches; the second lets a card waiting in the hand equip
 * itself once two yellow cards have been played. Each type does its work in one overload and is
 * idle in the other.
 */
#include "Cards/Effects/OnCardPlayedEffect.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<OnCardPlayedEffect::TYPE>, 4> OnCardPlayedEffect::typeNames = {{
    {"GAIN_DAMAGE", TYPE::GAIN_DAMAGE},
    {"GAIN_BLOCK", TYPE::GAIN_BLOCK},
    {"GAIN_DAMAGE_JUNK", TYPE::GAIN_DAMAGE_JUNK},
    {"AUTO_EQUIP_TWO_YELLOW", TYPE::AUTO_EQUIP_TWO_YELLOW},
}};

std::shared_ptr<CardEffect> OnCardPlayedEffect::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<OnCardPlayedEffect>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->color = fields.Enum<CardData::COLOR>("color", CardData::colorNames, effect->color);
  effect->value = fields.Int("value", effect->value);
  return effect;
}

void OnCardPlayedEffect::OnCardPlayed(Battle& battle, Battler& source, CardCore& cardCore) const {
  switch (type) {
    case TYPE::GAIN_DAMAGE:
      if (cardCore.color == color) battle.GainDamage(&source, value);
      break;
    case TYPE::GAIN_BLOCK:
      if (cardCore.color == color) battle.AddBlock(&source, value);
      break;
    case TYPE::GAIN_DAMAGE_JUNK:
      if (B::IsJunk(cardCore)) battle.GainDamage(&source, value);
      break;
    case TYPE::AUTO_EQUIP_TWO_YELLOW:
      break;
  }
}

void OnCardPlayedEffect::OnCardPlayed(Battle& battle, CardCore& cardCore, CardCore&) const {
  PlayerHand* hand = battle.Hand();
  // Here cardCore is the waiting card, not the one played. A negative index means it is no longer
  // in the hand, which also keeps it from equipping again on a third yellow card.
  if (type != TYPE::AUTO_EQUIP_TWO_YELLOW || !hand || hand->IndexOf(cardCore) < 0) return;
  // The card just played is already counted here.
  if (battle.PlayedCount(CardData::COLOR::YELLOW) < 2) return;
  const std::vector<Battler*> crew = battle.Crew();
  if (crew.empty()) return;
  std::vector<Battler*> unarmed;
  // Only a hero with a battlerWeapon but no weapon in it counts as unarmed.
  for (Battler* hero : crew)
    if (!B::HasWeapon(hero) && hero->battlerWeapon) unarmed.push_back(hero);
  // With nobody to arm, one hero picked from the crew receives the card instead.
  if (unarmed.empty()) unarmed.push_back(B::Pick(crew));
  // Out of the hand before any equip hook runs; the battle keeps the card itself.
  CardCore* card = &cardCore;
  hand->RemoveCard(cardCore, false);
  // With three unarmed heroes, the first AddWeapon sees the card's original source and the other
  // two see OTHER, so the source must change after the first call, not before.
  for (Battler* hero : unarmed) {
    if (hero->battlerWeapon) hero->battlerWeapon->AddWeapon(*card);
    // One deck card: the other heroes get copies of it, which never go back to the pile.
    card->source = CardCore::SOURCE::OTHER;
  }
}

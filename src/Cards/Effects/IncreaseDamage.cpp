/*
 * Turns a JSON record into a damage effect and applies it when the card is played. OnPlayed either
 * raises the target's weapon damage through the battle or changes weapon cards in the hand
 * directly, and the second group never looks at the target. The damage field feeds STANDARD, TEMP
 * and the four BUFF_HAND types; the rest work out their own amount.
 */
#include "Cards/Effects/IncreaseDamage.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<IncreaseDamage::TYPE>, 11> IncreaseDamage::typeNames = {{
    {"STANDARD", TYPE::STANDARD},
    {"DOUBLE", TYPE::DOUBLE},
    {"TEMP", TYPE::TEMP},
    {"BUFF_HAND", TYPE::BUFF_HAND},
    {"CARDS_IN_HAND", TYPE::CARDS_IN_HAND},
    {"BLOCK", TYPE::BLOCK},
    {"RANDOM_IN_HAND", TYPE::RANDOM_IN_HAND},
    {"CARD_DRAWN_COST", TYPE::CARD_DRAWN_COST},
    {"BUFF_HAND_COLORED", TYPE::BUFF_HAND_COLORED},
    {"BUFF_HAND_MELEE", TYPE::BUFF_HAND_MELEE},
    {"BUFF_HAND_RANGED", TYPE::BUFF_HAND_RANGED},
}};

std::shared_ptr<CardEffect> IncreaseDamage::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<IncreaseDamage>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->damage = fields.Int("damage", effect->damage);
  return effect;
}

void IncreaseDamage::OnPlayed(Battle& battle, const CardDataPtr&, Battler* target) const {
  // Shared by the BUFF_HAND types, which differ only in the filter they pass; each card that the
  // filter keeps gains the full damage.
  auto buffHand = [this, &battle](const std::function<bool(const CardCore&)>& keep) {
    for (CardCore* card : battle.HandCards(keep)) card->IncreaseDamage(damage);
  };
  switch (type) {
    case TYPE::STANDARD:
      battle.GainDamage(target, damage);
      break;
    case TYPE::DOUBLE:
      // Gains as much as the permanent damage already there, so 4 becomes 8.
      if (B::HasWeapon(target)) battle.GainDamage(target, B::PermanentDamage(target));
      break;
    case TYPE::TEMP:
      battle.GainDamage(target, damage, true);
      break;
    case TYPE::BUFF_HAND:
      buffHand([](const CardCore& c) { return B::IsWeaponCard(c); });
      break;
    case TYPE::CARDS_IN_HAND:
      // Four cards in the hand give 5, and an empty hand still gives 1.
      battle.GainDamage(target, battle.HandSize() + 1);
      break;
    case TYPE::BLOCK:
      battle.GainDamage(target, B::Block(target));
      break;
    case TYPE::RANDOM_IN_HAND:
      // Uses a fixed 2, not the damage field; without a weapon card in the hand nothing happens.
      if (CardCore* card = B::Pick(battle.HandCards([](const CardCore& c) { return B::IsWeaponCard(c); })))
        card->IncreaseDamage(2);
      break;
    case TYPE::CARD_DRAWN_COST: {
      // The draw may yield no card, so the list is tested before front() is read.
      const std::vector<CardCore*> drawn = battle.Draw(1);
      if (!drawn.empty()) battle.GainDamage(target, drawn.front()->GetCost());
      break;
    }
    case TYPE::BUFF_HAND_COLORED:
      buffHand([](const CardCore& c) { return B::IsWeaponCard(c) && c.color != CardData::COLOR::NONE; });
      break;
    case TYPE::BUFF_HAND_MELEE:
      buffHand([](const CardCore& c) { return B::IsWeaponCard(c, CardData::WEAPON_TYPE::MELEE); });
      break;
    case TYPE::BUFF_HAND_RANGED:
      buffHand([](const CardCore& c) { return B::IsWeaponCard(c, CardData::WEAPON_TYPE::RANGED); });
      break;
  }
}

/*
 * Raises weapon damage when a card is played, either on the target's equipped weapon or on weapon
 * cards held in the hand. Read sets the kind and the amount, and OnPlayed picks the branch. The
 * target branches go through GainDamage, which copes with an absent target or weapon; the hand
 * branches change each matching card directly and never use the target.
 */
#include "Cards/Effects/IncreaseDamage.h"

#include "Cards/Effects/EffectBattle.h"

using B = EffectBattle;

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

void IncreaseDamage::OnPlayed(const CardDataPtr&, Battler* target) const {
  // Shared by the four BUFF_HAND kinds, which differ only in the filter they pass; each accepted
  // card gains the full damage, not a share of it.
  auto buffHand = [this](const std::function<bool(const CardCore&)>& keep) {
    for (CardCore* card : B::HandCards(keep)) card->IncreaseDamage(damage);
  };
  switch (type) {
    case TYPE::STANDARD:
      B::GainDamage(target, damage);
      break;
    case TYPE::DOUBLE:
      // Adding the permanent damage to itself doubles it: a permanent 4 gains 4 and becomes 8.
      // Temporary damage is not what gets doubled.
      if (B::HasWeapon(target)) B::GainDamage(target, B::PermanentDamage(target));
      break;
    case TYPE::TEMP:
      B::GainDamage(target, damage, true);
      break;
    case TYPE::BUFF_HAND:
      buffHand([](const CardCore& c) { return B::IsWeaponCard(c); });
      break;
    case TYPE::CARDS_IN_HAND:
      // The extra one means an empty hand still gives 1, and four cards give 5.
      B::GainDamage(target, B::HandSize() + 1);
      break;
    case TYPE::BLOCK:
      B::GainDamage(target, B::Block(target));
      break;
    case TYPE::RANDOM_IN_HAND:
      // Pick returns null when the hand holds no weapon card. The bonus is a fixed 2 here,
      // whatever the damage field says.
      if (CardCore* card = B::Pick(B::HandCards([](const CardCore& c) { return B::IsWeaponCard(c); })))
        card->IncreaseDamage(2);
      break;
    case TYPE::CARD_DRAWN_COST: {
      // The draw happens even without a target to strengthen; when nothing could be drawn there is
      // no cost to read, so no damage is gained.
      const std::vector<CardCore*> drawn = B::Draw(1);
      if (!drawn.empty()) B::GainDamage(target, drawn.front()->GetCost());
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

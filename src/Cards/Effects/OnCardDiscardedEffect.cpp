#include "Cards/Effects/OnCardDiscardedEffect.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<OnCardDiscardedEffect::TYPE>, 7> OnCardDiscardedEffect::typeNames = {{
    {"REMOVED", TYPE::REMOVED},
    {"BOOST_DAMAGE_RED", TYPE::BOOST_DAMAGE_RED},
    {"BOOST_DAMAGE_BLUE", TYPE::BOOST_DAMAGE_BLUE},
    {"HEAL", TYPE::HEAL},
    {"BLOCK", TYPE::BLOCK},
    {"EQUIP", TYPE::EQUIP},
    {"BOOST_DAMAGE", TYPE::BOOST_DAMAGE},
}};

std::shared_ptr<CardEffect> OnCardDiscardedEffect::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<OnCardDiscardedEffect>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->value = fields.Int("value", effect->value);
  return effect;
}

bool OnCardDiscardedEffect::OnCardDiscarded(Battle& battle, Battler& source, CardCore& cardCore) const {
  switch (type) {
    case TYPE::REMOVED:
      break;
    case TYPE::BOOST_DAMAGE_RED:
      if (cardCore.color == CardData::COLOR::RED) battle.GainDamage(&source, value);
      break;
    case TYPE::BOOST_DAMAGE_BLUE:
      if (cardCore.color == CardData::COLOR::BLUE) battle.GainDamage(&source, value);
      break;
    case TYPE::HEAL:
      battle.Heal(&source, value);
      break;
    case TYPE::BLOCK:
      battle.AddBlock(&source, value);
      break;
    case TYPE::EQUIP: {
      // A card that refused the discard is still in the hand: it stays there, unequipped.
      PlayerHand* hand = battle.Hand();
      if (!B::IsWeaponCard(cardCore) || !source.battlerWeapon || (hand && hand->IndexOf(cardCore) >= 0))
        break;
      source.battlerWeapon->AddWeapon(cardCore);
      // The deck card goes to the first carrier; any other carrier gets a copy, which never goes
      // back to the pile.
      cardCore.source = CardCore::SOURCE::OTHER;
      return false;
    }
    case TYPE::BOOST_DAMAGE:
      battle.GainDamage(&source, value);
      break;
  }
  return true;
}

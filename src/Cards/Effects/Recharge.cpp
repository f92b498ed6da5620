/*
 * Adds charges or removes a weapon when a card is played. Read fills type and charges from the
 * record, and OnPlayed branches on type: two kinds act on the given target, while HAND ignores it
 * and goes through the cards in hand.
 */
#include "Cards/Effects/Recharge.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<Recharge::TYPE>, 3> Recharge::typeNames = {{
    {"RECHARGE", TYPE::RECHARGE},
    {"DESTORY", TYPE::DESTORY},
    {"HAND", TYPE::HAND},
}};

std::shared_ptr<CardEffect> Recharge::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<Recharge>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->charges = fields.Int("charges", effect->charges);
  return effect;
}

void Recharge::OnPlayed(Battle& battle, const CardDataPtr&, Battler* target) const {
  switch (type) {
    case TYPE::RECHARGE:
      battle.GainCharges(target, charges);
      break;
    case TYPE::DESTORY:
      battle.RemoveWeapon(target);
      break;
    case TYPE::HAND:
      // Only weapon cards pass the filter, and each gains the full charges: with 2, three weapon
      // cards gain 2 apiece.
      for (CardCore* card : battle.HandCards([](const CardCore& c) { return B::IsWeaponCard(c); }))
        card->IncreaseCharges(charges);
      break;
  }
}

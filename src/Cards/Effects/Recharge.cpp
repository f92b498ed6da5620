/*
 * Adds weapon charges or takes a weapon away when the card is played. Two types act on the target,
 * while HAND ignores it and works on the player's cards.
 */
#include "Cards/Effects/Recharge.h"

#include "Cards/Effects/EffectBattle.h"

using B = EffectBattle;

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

void Recharge::OnPlayed(const CardDataPtr&, Battler* target) const {
  switch (type) {
    case TYPE::RECHARGE:
      B::GainCharges(target, charges);
      break;
    case TYPE::DESTORY:
      // charges plays no part here.
      B::RemoveWeapon(target);
      break;
    case TYPE::HAND:
      // Each weapon card in hand gets the full amount: with charges 2 and three such cards, all
      // three gain 2.
      for (CardCore* card : B::HandCards([](const CardCore& c) { return B::IsWeaponCard(c); }))
        card->IncreaseCharges(charges);
      break;
  }
}

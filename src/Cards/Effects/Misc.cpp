/*
 * Reads only a type from the record and runs one fixed action for it: OnPlayed covers the battle
 * actions, OnPurchase the single shop one. Actions that need the hand or the target's weapon do
 * nothing when it is absent. Weapons are equipped by two routes, either as a data record from the
 * pile or the catalog, or as the card itself taken out of the hand.
 */
#include "Cards/Effects/Misc.h"

#include "Shop/Shop.h"
#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<Misc::TYPE>, 10> Misc::typeNames = {{
    {"EQUIP_WEAPON_FROM_DECK", TYPE::EQUIP_WEAPON_FROM_DECK},
    {"REMOVE_BURN", TYPE::REMOVE_BURN},
    {"PLAY_BLACK_JACK", TYPE::PLAY_BLACK_JACK},
    {"EQUIP_RANDOM_MELEE", TYPE::EQUIP_RANDOM_MELEE},
    {"EQUIP_RANDOM_RANGED", TYPE::EQUIP_RANDOM_RANGED},
    {"APPLY_BURN", TYPE::APPLY_BURN},
    {"LOCK_DRAW_CARD", TYPE::LOCK_DRAW_CARD},
    {"EQUIP_RANDOM_CARD", TYPE::EQUIP_RANDOM_CARD},
    {"TRANSFORM_JUNK", TYPE::TRANSFORM_JUNK},
    {"TRANSFORM_LEFTMOST", TYPE::TRANSFORM_LEFTMOST},
}};

std::shared_ptr<CardEffect> Misc::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<Misc>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  return effect;
}

void Misc::OnPlayed(Battle& battle, const CardDataPtr&, Battler* target) const {
  PlayerHand* hand = battle.Hand();
  switch (type) {
    case TYPE::EQUIP_WEAPON_FROM_DECK: {
      // Tested before the pile is touched, because TakeRecordFromPile takes the card out and it
      // would be lost with nothing to equip it to.
      if (!target || !target->battlerWeapon) return;
      // Equipped as a record (source OTHER), so it never returns to the pile.
      CardDataPtr weapon = battle.TakeRecordFromPile(
          [](const CardData& r) { return r.GetCardType() == CardData::TYPE::WEAPON; });
      if (weapon) target->battlerWeapon->AddWeapon(weapon);
      break;
    }
    case TYPE::REMOVE_BURN:
      if (target && target->battlerHealth) target->battlerHealth->ClearBurn();
      break;
    // Does nothing in battle; OnPurchase handles this type.
    case TYPE::PLAY_BLACK_JACK:
      break;
    case TYPE::EQUIP_RANDOM_MELEE:
    case TYPE::EQUIP_RANDOM_RANGED: {
      if (!target || !target->battlerWeapon) return;
      // Both random types share this path and differ only in the kind of weapon requested.
      const auto kind =
          type == TYPE::EQUIP_RANDOM_MELEE ? CardData::WEAPON_TYPE::MELEE : CardData::WEAPON_TYPE::RANGED;
      const std::vector<CardDataPtr> weapons = battle.Weapons(kind);
      // The front entry is equipped, so the choice rests on the order in which Weapons returns its
      // list.
      if (!weapons.empty()) target->battlerWeapon->AddWeapon(weapons.front());
      break;
    }
    case TYPE::APPLY_BURN:
      battle.AddBurn(target, 2);
      break;
    case TYPE::LOCK_DRAW_CARD:
      // Sets a flag for the next turn, whereas the LOCK_DRAW_CARD of OnAttackEffect adds a draw
      // lock to the hand.
      if (hand) hand->lockDrawCardNextTurn = true;
      break;
    case TYPE::EQUIP_RANDOM_CARD: {
      if (!hand || !target || !target->battlerWeapon) return;
      CardCore* card = B::Pick(battle.HandCards([](const CardCore& c) { return B::IsWeaponCard(c); }));
      // Without a weapon card to pick, the hand stays as it is.
      if (!card) return;
      // Out of the hand first: the weapon's equip hooks must not find it there (a discard would
      // send it back to the pile while it is equipped). The battle keeps the card itself.
      hand->RemoveCard(*card, false);
      target->battlerWeapon->AddWeapon(*card);
      break;
    }
    case TYPE::TRANSFORM_JUNK:
      if (hand) hand->RandomiseCards(std::string("Junk"));
      break;
    case TYPE::TRANSFORM_LEFTMOST:
      if (hand) hand->RandomiseIntoWeapons({0, 1});
      break;
  }
}

void Misc::OnPurchase(Shop& shop, const CardDataPtr&, SaveData&) const {
  if (type == TYPE::PLAY_BLACK_JACK) shop.OpenBlackJack();
}

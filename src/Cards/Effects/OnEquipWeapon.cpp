/*
 * Turns the equipping of a weapon into a bonus or a drawback, chosen by type. Read fills one
 * effect from JSON; OnEquip then does the work for every type but RETRIGGER, which OnPlayed serves
 * by calling OnEquip on the effects of the weapon the target already holds. OnUnEquip takes back
 * the draw lock. The effect holds only settings, so what it changes is the battle, the hand, the
 * fighters and the cards.
 */
#include "Cards/Effects/OnEquipWeapon.h"

#include "Data/SaveData.h"
#include "States/Battle.h"

using B = Battle;

// The size is part of the type, so a new TYPE needs its own pair here and a larger count here and
// in the header.
const std::array<engine::EnumName<OnEquipWeapon::TYPE>, 24> OnEquipWeapon::typeNames = {{
    {"GAIN_BLOCK", TYPE::GAIN_BLOCK},
    {"DRAW_CARD", TYPE::DRAW_CARD},
    {"INCREASE_DAMAGE", TYPE::INCREASE_DAMAGE},
    {"GAIN_ENERGY", TYPE::GAIN_ENERGY},
    {"NO_EFFECT_BONUS", TYPE::NO_EFFECT_BONUS},
    {"DOUBLE_DAMAGE", TYPE::DOUBLE_DAMAGE},
    {"RETRIGGER", TYPE::RETRIGGER},
    {"COPY_ATTACK", TYPE::COPY_ATTACK},
    {"HAND_BUFF_DAMAGE", TYPE::HAND_BUFF_DAMAGE},
    {"BURN", TYPE::BURN},
    {"DISCARD_CARDS", TYPE::DISCARD_CARDS},
    {"BOTTOM_BONUS", TYPE::BOTTOM_BONUS},
    {"DRAW_CARD_WEAPON_TYPE", TYPE::DRAW_CARD_WEAPON_TYPE},
    {"COPY_LAST_CARD", TYPE::COPY_LAST_CARD},
    {"INCREASE_DAMAGE_RED_CARDS", TYPE::INCREASE_DAMAGE_RED_CARDS},
    {"INCREASE_DAMAGE_BLUE_CARDS", TYPE::INCREASE_DAMAGE_BLUE_CARDS},
    {"ADD_RANDOM_WEAPON", TYPE::ADD_RANDOM_WEAPON},
    {"DISCARD_ALL", TYPE::DISCARD_ALL},
    {"BOOST_ADJACENT", TYPE::BOOST_ADJACENT},
    {"ADD_CARD", TYPE::ADD_CARD},
    {"DRAW_BIG_ATTACK", TYPE::DRAW_BIG_ATTACK},
    {"RANDOMISE_COLOR", TYPE::RANDOMISE_COLOR},
    {"LOCK_DRAW_BUTTON", TYPE::LOCK_DRAW_BUTTON},
    {"HAND_BUFF_WEAPON", TYPE::HAND_BUFF_WEAPON},
}};

std::shared_ptr<CardEffect> OnEquipWeapon::Read(engine::JsonReader& fields, EffectReferences& references) {
  auto effect = std::make_shared<OnEquipWeapon>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->value = fields.Int("value", effect->value);
  effect->weaponType =
      fields.Enum<CardData::WEAPON_TYPE>("weaponType", CardData::weaponTypeNames, effect->weaponType);
  effect->card = references.Card(fields, "card");
  return effect;
}

void OnEquipWeapon::OnEquip(Battle& battle, Battler& source, const CardDataPtr& cardData, int damage) const {
  PlayerHand* hand = battle.Hand();
  // Kept as a lambda so that the hand is searched only when one of the two hand-buff types runs.
  const auto handWeapons = [&battle] {
    return battle.HandCards([](const CardCore& c) { return B::IsWeaponCard(c); });
  };
  switch (type) {
    case TYPE::GAIN_BLOCK:
      battle.AddBlock(&source, value);
      break;
    case TYPE::DRAW_CARD:
      battle.Draw(value);
      break;
    case TYPE::INCREASE_DAMAGE:
      // The weapon just equipped must be of weaponType; without card data there is nothing to
      // compare and no bonus.
      if (cardData && cardData->GetWeaponType() == weaponType) battle.GainDamage(&source, value);
      break;
    case TYPE::GAIN_ENERGY:
      // Threshold and gain are fixed and ignore value: damage 4 gives nothing, 5 or more gives 1
      // energy.
      if (damage >= 5) battle.IncreaseEnergy(1);
      break;
    case TYPE::NO_EFFECT_BONUS:
      if (cardData && cardData->GetEffects().empty()) battle.GainDamage(&source, value);
      break;
    case TYPE::DOUBLE_DAMAGE:
      // Adding the weapon's permanent damage on top does the doubling: a permanent 3 gains 3 more.
      if (B::HasWeapon(&source)) battle.GainDamage(&source, B::PermanentDamage(&source));
      break;
    // Idle here on purpose of the split with OnPlayed: a re-run that meets another RETRIGGER stops
    // instead of looping.
    case TYPE::RETRIGGER:
      break;
    case TYPE::COPY_ATTACK: {
      const std::vector<Battler*> crew = battle.Crew();
      auto it = std::find(crew.begin(), crew.end(), &source);
      // The first hero has nobody above, and stepping back from begin() would be undefined; a
      // source outside the crew is skipped too.
      if (it == crew.end() || it == crew.begin()) break;
      Battler* above = *(it - 1);
      if (B::HasWeapon(above) && source.battlerWeapon)
        source.battlerWeapon->SetAttackDamage(B::PermanentDamage(above));
      break;
    }
    case TYPE::HAND_BUFF_DAMAGE:
      for (CardCore* card : handWeapons()) card->IncreaseDamage(value);
      break;
    case TYPE::BURN:
      battle.AddBurn(&source, value);
      break;
    case TYPE::DISCARD_CARDS:
      if (hand) hand->Discard(value);
      break;
    case TYPE::BOTTOM_BONUS:
      // Index 2 is the third place, counted from zero; no other position earns the bonus.
      if (battle.Player() && battle.Player()->IndexOf(source) == 2) battle.GainDamage(&source, value);
      break;
    case TYPE::DRAW_CARD_WEAPON_TYPE:
      if (cardData && cardData->GetWeaponType() == weaponType) battle.Draw(value);
      break;
    case TYPE::COPY_LAST_CARD: {
      const std::vector<CardCore*> played = battle.PlayedThisTurn();
      // With nothing played this turn there is no last card, and back() on an empty vector would
      // be undefined.
      if (hand && !played.empty()) hand->CreateCopy(*played.back());
      break;
    }
    case TYPE::INCREASE_DAMAGE_RED_CARDS:
      // Scales with the red cards played: value 2 after three of them gives 6, after none 0.
      battle.GainDamage(&source, value * battle.PlayedCount(CardData::COLOR::RED));
      break;
    case TYPE::INCREASE_DAMAGE_BLUE_CARDS:
      battle.GainDamage(&source, value * battle.PlayedCount(CardData::COLOR::BLUE));
      break;
    case TYPE::ADD_RANDOM_WEAPON: {
      PlayerState* player = battle.Player();
      std::vector<CardDataPtr> candidates;
      for (const auto& record : battle.AllRecords())
        if (record->GetCardType() == CardData::TYPE::WEAPON && player && player->saveData &&
            record->CanPurchase(*player->saveData))
          candidates.push_back(record);
      battle.Create(B::Pick(std::move(candidates)), CardCore::SOURCE::OTHER, false);
      break;
    }
    case TYPE::DISCARD_ALL:
      // Asks for as many discards as the hand holds, then disarms the other heroes; the source is
      // left out so that it keeps its new weapon.
      if (hand) hand->Discard(battle.HandSize());
      for (Battler* hero : battle.Crew())
        if (hero != &source) battle.RemoveWeapon(hero);
      break;
    case TYPE::BOOST_ADJACENT: {
      PlayerState* player = battle.Player();
      if (!player) break;
      const int index = player->IndexOf(source);
      if (index < 0) break;
      for (int neighbour : {index - 1, index + 1}) {
        // Only places 0 to 2 count. From index 0 the neighbour -1 is skipped and 1 is boosted;
        // from index 2 only 1 is, even if the list goes on.
        if (neighbour < 0 || neighbour >= static_cast<int>(player->battlers.size()) || neighbour > 2)
          continue;
        battle.GainDamage(player->battlers[static_cast<size_t>(neighbour)].Get(), 2);
      }
      break;
    }
    case TYPE::ADD_CARD:
      // The new card comes from the card field but takes colour, cost, damage and charges from the
      // weapon just equipped; without that weapon's data it stays as created.
      if (CardCore* created = battle.Create(card, CardCore::SOURCE::OTHER, false); created && cardData) {
        created->ChangeColor(cardData->GetColor());
        created->SetCost(cardData->GetCost());
        created->SetDamage(cardData->GetDamage());
        created->SetCharges(cardData->GetCharges());
      }
      break;
    case TYPE::DRAW_BIG_ATTACK:
      if (damage >= 5) battle.Draw(1);
      break;
    case TYPE::RANDOMISE_COLOR:
      for (CardCore* handCard : battle.HandCards()) handCard->RandomiseColor();
      break;
    case TYPE::LOCK_DRAW_BUTTON:
      // The key must match the one in OnUnEquip, or the lock would outlast the weapon.
      if (hand) hand->AddDrawLock("permanent");
      break;
    case TYPE::HAND_BUFF_WEAPON:
      if (CardCore* weaponCard = B::Pick(handWeapons())) weaponCard->IncreaseDamage(value);
      break;
  }
}

// Undoes the draw lock alone; damage, block and cards gained on equip are not taken back here.
void OnEquipWeapon::OnUnEquip(Battle& battle, Battler&) const {
  if (type == TYPE::LOCK_DRAW_BUTTON && battle.Hand()) battle.Hand()->RemoveDrawLock("permanent");
}

void OnEquipWeapon::OnPlayed(Battle& battle, const CardDataPtr&, Battler* target) const {
  if (type != TYPE::RETRIGGER || !B::HasWeapon(target)) return;
  CardDataPtr weapon = target->battlerWeapon->cardData;
  // Damage is read afresh on each pass, so a later effect sees what an earlier one added.
  for (const auto& effect : weapon->GetEffects())
    if (effect) effect->OnEquip(battle, *target, weapon, target->battlerWeapon->damage);
}

/*
 * Applies one effect to all fighters or to the crew when a card is played, whatever target was
 * chosen. Read fills the number and resolves the weapon and animation references; OnPlayed picks
 * the group by type and hands each member to the battle or to its own weapon holder.
 */
#include "Cards/Effects/TargetAll.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<TargetAll::TYPE>, 7> TargetAll::typeNames = {{
    {"DAMAGE", TYPE::DAMAGE},
    {"BURN", TYPE::BURN},
    {"BOOST_CREW_DAMAGE", TYPE::BOOST_CREW_DAMAGE},
    {"BOOST_ALL_DAMAGE", TYPE::BOOST_ALL_DAMAGE},
    {"RECHARGE_CREW", TYPE::RECHARGE_CREW},
    {"EQUIP_ALL", TYPE::EQUIP_ALL},
    {"EQUIP_RANDOM", TYPE::EQUIP_RANDOM},
}};

std::shared_ptr<CardEffect> TargetAll::Read(engine::JsonReader& fields, EffectReferences& references) {
  auto effect = std::make_shared<TargetAll>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->value = fields.Int("value", effect->value);
  effect->weapon = references.Card(fields, "weapon");
  effect->explodeAnimation = references.Animation(fields, "explodeAnimation");
  return effect;
}

void TargetAll::OnPlayed(Battle& battle, const CardDataPtr&, Battler*) const {
  auto equip = [this](Battler* hero) {
    // A hero without a weapon holder is skipped, and with no weapon in the record nothing is
    // equipped.
    if (hero->battlerWeapon && weapon) hero->battlerWeapon->AddWeapon(weapon);
  };
  switch (type) {
    case TYPE::DAMAGE: {
      std::vector<Battler*> all = battle.All();
      // A hit may remove fighters later in the list. The handles turn empty for those, where raw
      // pointers would dangle.
      std::vector<engine::Ref<Battler>> handles(all.begin(), all.end());
      for (auto& fighter : handles)
        if (fighter) battle.Hit(fighter.Get(), value, explodeAnimation, nullptr);
      break;
    }
    case TYPE::BURN:
      for (Battler* fighter : battle.All()) battle.AddBurn(fighter, value);
      break;
    case TYPE::BOOST_CREW_DAMAGE:
      for (Battler* hero : battle.Crew()) battle.GainDamage(hero, value);
      break;
    case TYPE::BOOST_ALL_DAMAGE:
      for (Battler* fighter : battle.All()) battle.GainDamage(fighter, value);
      break;
    case TYPE::RECHARGE_CREW:
      for (Battler* hero : battle.Crew()) battle.GainCharges(hero, value);
      break;
    case TYPE::EQUIP_ALL:
      for (Battler* hero : battle.Crew()) equip(hero);
      break;
    case TYPE::EQUIP_RANDOM: {
      std::vector<Battler*> crew = battle.Crew();
      IListExtensions::Shuffle(crew);
      // At most two heroes are picked: two of a crew of three, one of a crew of one. The shuffle
      // touches only this local list.
      for (size_t i = 0; i < crew.size() && i < 2; ++i) equip(crew[i]);
      break;
    }
  }
}

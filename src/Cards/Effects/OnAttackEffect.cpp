/*
 * Reads an on-attack effect from JSON and runs it from OnAttack, which receives the attacker as
 * source, the battler attacked as target, and the damage dealt. One switch on type directs the
 * action to either battler, the crew, the hand, the player's credits or the energy. Depending on
 * the type, value is an amount, a number of cards or not used at all. Random choices shuffle a
 * local list of pointers, so the battle's own order of heroes and cards is not disturbed.
 */
#include "Cards/Effects/OnAttackEffect.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<OnAttackEffect::TYPE>, 24> OnAttackEffect::typeNames = {{
    {"REDUCE_COST", TYPE::REDUCE_COST},
    {"HEAL", TYPE::HEAL},
    {"REMOVE_CHARGE", TYPE::REMOVE_CHARGE},
    {"LOCK_DRAW_CARD", TYPE::LOCK_DRAW_CARD},
    {"STEAL", TYPE::STEAL},
    {"DISCARD", TYPE::DISCARD},
    {"GAIN_BLOCK", TYPE::GAIN_BLOCK},
    {"DAMAGE_CREW", TYPE::DAMAGE_CREW},
    {"BUFF_WEAPON", TYPE::BUFF_WEAPON},
    {"GAIN_ENERGY", TYPE::GAIN_ENERGY},
    {"ADD_JUNK", TYPE::ADD_JUNK},
    {"GLITCH", TYPE::GLITCH},
    {"BURN", TYPE::BURN},
    {"REDUCE_MAX_HEALTH", TYPE::REDUCE_MAX_HEALTH},
    {"BUFF_HAND", TYPE::BUFF_HAND},
    {"MOVE_UP", TYPE::MOVE_UP},
    {"MOVE_DOWN", TYPE::MOVE_DOWN},
    {"INCREASE_COST", TYPE::INCREASE_COST},
    {"REDUCE_DAMAGE_HAND", TYPE::REDUCE_DAMAGE_HAND},
    {"FREEZE", TYPE::FREEZE},
    {"RESET_TARGET_ATTACK", TYPE::RESET_TARGET_ATTACK},
    {"REMOVE_COLORS", TYPE::REMOVE_COLORS},
    {"DISCARD_COLORLESS", TYPE::DISCARD_COLORLESS},
    {"RANDOMISE_CARDS", TYPE::RANDOMISE_CARDS},
}};

std::shared_ptr<CardEffect> OnAttackEffect::Read(engine::JsonReader& fields, EffectReferences& references) {
  auto effect = std::make_shared<OnAttackEffect>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->value = fields.Int("value", effect->value);
  // Used only by DAMAGE_CREW, for the hit on the other hero.
  effect->explodeAnimation = references.Animation(fields, "explodeAnimation");
  return effect;
}

void OnAttackEffect::OnAttack(Battle& battle, Battler& source, Battler& target, int damageDealt) const {
  PlayerHand* hand = battle.Hand();
  switch (type) {
    case TYPE::REDUCE_COST:
      if (hand) hand->RandomReduceCost(1);
      break;
    case TYPE::HEAL:
      // Heals the attacker by value, however much damage the attack dealt.
      battle.Heal(&source, value);
      break;
    case TYPE::REMOVE_CHARGE:
      if (target.battlerWeapon) target.battlerWeapon->ReduceCharges(1);
      break;
    case TYPE::LOCK_DRAW_CARD:
      if (hand) hand->AddDrawLock("temp");
      break;
    case TYPE::STEAL:
      if (battle.Player()) battle.Player()->RemoveCredits(value);
      break;
    case TYPE::DISCARD:
      if (hand) hand->Discard(value);
      break;
    case TYPE::GAIN_BLOCK:
      battle.AddBlock(&source, value);
      break;
    // Hits one random hero other than the attacker: the loop skips source and stops after the
    // first hero left in the shuffled list. If the attacker is the whole crew, nobody is hit.
    case TYPE::DAMAGE_CREW: {
      std::vector<Battler*> crew = battle.Crew();
      IListExtensions::Shuffle(crew);
      for (Battler* hero : crew) {
        if (hero == &source) continue;
        // The hit carries no source, so OnDamageTakenEffect types that answer an attacker, such as
        // BLOW_BACK, have nobody to act on.
        battle.Hit(hero, value, explodeAnimation, nullptr);
        break;
      }
      break;
    }
    case TYPE::BUFF_WEAPON: {
      std::vector<Battler*> crew = battle.Crew();
      IListExtensions::Shuffle(crew);
      for (Battler* hero : crew) {
        // Heroes without a weapon are passed over too, so the bonus goes to one random armed hero
        // besides the attacker, or to nobody.
        if (hero == &source || !B::HasWeapon(hero)) continue;
        battle.GainDamage(hero, value);
        break;
      }
      break;
    }
    case TYPE::GAIN_ENERGY:
      // An attack that deals 6 gives nothing, while 7 and 20 both give a single energy.
      if (damageDealt >= 7) battle.IncreaseEnergy(1);
      break;
    case TYPE::ADD_JUNK:
      battle.Create(battle.Junk(), CardCore::SOURCE::OTHER, false);
      break;
    case TYPE::GLITCH:
      if (CardCore* card = B::Pick(battle.HandCards())) card->Glitch();
      break;
    case TYPE::BURN:
      battle.AddBurn(&target, value);
      break;
    case TYPE::REDUCE_MAX_HEALTH:
      // The attacker pays here: its own maximum health drops, not the target's.
      if (source.battlerHealth) source.battlerHealth->ReduceMaxHealth(value);
      break;
    case TYPE::BUFF_HAND:
      for (CardCore* card : battle.HandCards([](const CardCore& c) { return B::IsWeaponCard(c); }))
        card->IncreaseDamage(value);
      break;
    case TYPE::MOVE_UP:
      battle.MoveUp(&target);
      break;
    case TYPE::MOVE_DOWN:
      battle.MoveDown(&target);
      break;
    case TYPE::INCREASE_COST:
      if (hand) hand->RandomIncreaseCost(1);
      break;
    case TYPE::REDUCE_DAMAGE_HAND:
      if (hand) hand->RandomReduceDamage(1);
      break;
    case TYPE::FREEZE:
      if (target.battlerHealth) target.battlerHealth->AddFreeze(1);
      break;
    case TYPE::RESET_TARGET_ATTACK:
      if (target.battlerWeapon) target.battlerWeapon->ResetAttackDamage();
      break;
    case TYPE::REMOVE_COLORS: {
      std::vector<CardCore*> coloured =
          battle.HandCards([](const CardCore& c) { return c.color != CardData::COLOR::NONE; });
      IListExtensions::Shuffle(coloured);
      // Strips the first value cards of the shuffled list: five coloured cards and a value of 2
      // leave three coloured. The index is compared as an int so that a negative value strips none
      // instead of turning into a huge unsigned limit.
      for (size_t i = 0; i < coloured.size() && static_cast<int>(i) < value; ++i)
        coloured[i]->ChangeColor(CardData::COLOR::NONE);
      break;
    }
    case TYPE::DISCARD_COLORLESS: {
      if (!hand) return;
      std::vector<CardCore*> colourless =
          battle.HandCards([](const CardCore& c) { return c.color == CardData::COLOR::NONE; });
      IListExtensions::Shuffle(colourless);
      // Seven colourless cards and a value of 3 leave three random ones to discard; if there are
      // no more than value, all of them go. The max turns a negative value into 0, since a direct
      // cast to size_t would ask for an enormous list.
      if (static_cast<int>(colourless.size()) > value)
        colourless.resize(static_cast<size_t>(std::max(value, 0)));
      hand->Discard(colourless);
      break;
    }
    case TYPE::RANDOMISE_CARDS:
      if (hand) hand->RandomiseCards(value);
      break;
  }
}

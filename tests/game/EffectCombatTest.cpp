// Triggered effects of combat events: attacks, kills, health lost, block, moves, breaks, colours.
#include <gtest/gtest.h>

#include "Cards/Effects/OnAttackEffect.h"
#include "Cards/Effects/OnBlockEffect.h"
#include "Cards/Effects/OnChangeColor.h"
#include "Cards/Effects/OnDamageTakenEffect.h"
#include "Cards/Effects/OnKill.h"
#include "Cards/Effects/OnMoveEffect.h"
#include "Cards/Effects/OnWeaponBreakEffect.h"
#include "support/EffectFixture.h"

using effecttest::EffectFixture;
using effecttest::Make;
using C = CardData::COLOR;
using W = CardData::WEAPON_TYPE;

namespace {

// One shared record with 3 damage and 2 charges. Tests may change the damage or charges of a card
// or a wielded weapon made from it, and later cases still start from 3 and 2.
const CardDataPtr& Axe() {
  static const CardDataPtr card = EffectFixture::Weapon("Axe", W::MELEE, 3, 2);
  return card;
}

// The returned pointer refers to the card in the hand, so a case can read its cost again after the
// effect has run.
CardCore* Costing(EffectFixture& f, int cost, C color = C::NONE) {
  return f.AddToHand(EffectFixture::Card("Card", CardData::TYPE::STANDARD, color, cost));
}

// Hero 0 carries `effect`, holds a weapon of `damage` and attacks enemy `foe`.
void Attack(EffectFixture& f, CardEffectPtr effect, int foe = 0, int damage = 4) {
  // The effect has to be in place before the attack that should trigger it. It stays on the hero,
  // as does the blade, so a case can trigger it again with RunHeroAttack alone; the blade's 3
  // charges allow three attacks in all.
  f.Implant(f.Hero(0), std::move(effect));
  f.Equip(f.Hero(0), EffectFixture::Weapon("Blade", W::MELEE, damage, 3));
  f.Hero(0)->battlerWeapon->RunHeroAttack(*f.Foe(foe));
}

// The default value of 2 is deliberate in many cases: where the result moves by 1, the type
// ignores its value.
std::shared_ptr<const OnAttackEffect> OnAttack(OnAttackEffect::TYPE type, int value = 2) {
  return Make<OnAttackEffect>([&](OnAttackEffect& e) {
    e.type = type;
    e.value = value;
  });
}

}  // namespace

EFFECT_CASES(OnAttackEffect) {
  using T = OnAttackEffect::TYPE;
  static const std::vector<effecttest::EffectCase> cases = {
      {"REDUCE_COST",
       [](EffectFixture& f) {
         // A drop from 2 to 1 with a value of 2 shows that the reduction is a fixed 1.
         CardCore* card = Costing(f, 2);
         Attack(f, OnAttack(T::REDUCE_COST));
         EXPECT_EQ(card->cost, 1);
         EXPECT_EQ(f.Health(f.Foe(0)), 26);
       }},
      {"HEAL",
       [](EffectFixture& f) {
         // The hero must be hurt first for the healing to show: 20 - 5 + 3 = 18.
         f.Hero(0)->battlerHealth->ApplyDamage(5, nullptr, nullptr);
         Attack(f, OnAttack(T::HEAL, 3));
         EXPECT_EQ(f.Health(f.Hero(0)), 18);
       }},
      {"REMOVE_CHARGE",
       [](EffectFixture& f) {
         f.Equip(f.Foe(0), Axe());
         Attack(f, OnAttack(T::REMOVE_CHARGE));
         // The axe starts with 2 charges and the value is 2, yet one charge is left: a single
         // charge goes per attack.
         EXPECT_EQ(f.Charges(f.Foe(0)), 1);
       }},
      {"LOCK_DRAW_CARD",
       [](EffectFixture& f) {
         Attack(f, OnAttack(T::LOCK_DRAW_CARD));
         EXPECT_EQ(f.hand->drawLocks, std::vector<std::string>{"temp"});
       }},
      {"STEAL",
       [](EffectFixture& f) {
         // The credits belong to the run, so an effect on a hero takes them from the player: 10 -
         // 4 = 6.
         f.save.GetData().credits = 10;
         Attack(f, OnAttack(T::STEAL, 4));
         EXPECT_EQ(f.save.GetData().credits, 6);
       }},
      {"DISCARD",
       [](EffectFixture& f) {
         f.FillHand(3);
         Attack(f, OnAttack(T::DISCARD, 2));
         EXPECT_EQ(f.HandSize(), 1);
       }},
      {"GAIN_BLOCK",
       [](EffectFixture& f) {
         Attack(f, OnAttack(T::GAIN_BLOCK, 3));
         EXPECT_EQ(f.Block(f.Hero(0)), 3);
       }},
      {"DAMAGE_CREW",
       [](EffectFixture& f) {
         Attack(f, OnAttack(T::DAMAGE_CREW, 4));
         // With the attack above this makes three, which uses up the blade. Each hits one of the
         // two other heroes for 4, and since the choice is left open the check sums both: 40 - 12
         // = 28.
         for (int i = 0; i < 2; ++i) f.Hero(0)->battlerWeapon->RunHeroAttack(*f.Foe(1));
         EXPECT_EQ(f.Health(f.Hero(0)), 20) << "never the attacker";
         EXPECT_EQ(f.Health(f.Hero(1)) + f.Health(f.Hero(2)), 40 - 4 * 3) << "one hero per attack";
         // A second fixture is needed because the first already has hurt heroes and a spent blade.
         // Here 100 damage kills both crewmates, so no one is left to be chosen.
         EffectFixture g;
         g.Hero(1)->battlerHealth->ApplyDamage(100, nullptr, nullptr);
         g.Hero(2)->battlerHealth->ApplyDamage(100, nullptr, nullptr);
         Attack(g, OnAttack(T::DAMAGE_CREW, 4));
         EXPECT_EQ(g.Health(g.Hero(0)), 20) << "alone: nobody is hit";
       }},
      {"BUFF_WEAPON",
       [](EffectFixture& f) {
         // Hero 1 stays unarmed, so hero 2 is the one possible receiver and the result is
         // definite: 3 + 2 = 5.
         f.Equip(f.Hero(2), Axe());
         Attack(f, OnAttack(T::BUFF_WEAPON, 2));
         EXPECT_EQ(f.Damage(f.Hero(2)), 5);
         EXPECT_EQ(f.Damage(f.Hero(0)), 4) << "not the attacker";
       }},
      {"GAIN_ENERGY",
       [](EffectFixture& f) {
         // The damage dealt decides: 6 leaves the starting energy of 4 alone, 7 adds one. The
         // value of 2 does not set the amount.
         Attack(f, OnAttack(T::GAIN_ENERGY), 0, 6);
         EXPECT_EQ(f.mana->energy, 4) << "6 dealt";
         EffectFixture g;
         Attack(g, OnAttack(T::GAIN_ENERGY), 0, 7);
         EXPECT_EQ(g.mana->energy, 5) << "7 dealt";
       }},
      {"ADD_JUNK",
       [](EffectFixture& f) {
         Attack(f, OnAttack(T::ADD_JUNK));
         ASSERT_EQ(f.HandSize(), 1);
         EXPECT_EQ(f.HandCard(0)->cardData->GetName(), "Junk");
         EXPECT_EQ(f.HandCard(0)->source, CardCore::SOURCE::OTHER);
         // Junk and six fillers make seven cards, a full hand, so the next attack must leave the
         // count at 7.
         f.FillHand(6);
         f.Hero(0)->battlerWeapon->RunHeroAttack(*f.Foe(0));
         EXPECT_EQ(f.HandSize(), 7) << "not into a full hand";
       }},
      {"GLITCH",
       [](EffectFixture& f) {
         // The effect remains on the hero, so the same implant is tried first with nothing to pick
         // and then with exactly one card.
         Attack(f, OnAttack(T::GLITCH));  // an empty hand: nothing
         f.FillHand(1);
         f.Hero(0)->battlerWeapon->RunHeroAttack(*f.Foe(0));
         EXPECT_TRUE(f.HandCard(0)->glitched);
       }},
      {"BURN",
       [](EffectFixture& f) {
         Attack(f, OnAttack(T::BURN, 3));
         EXPECT_EQ(f.Burn(f.Foe(0)), 3);
       }},
      {"REDUCE_MAX_HEALTH",
       [](EffectFixture& f) {
         Attack(f, OnAttack(T::REDUCE_MAX_HEALTH, 5));
         // The attacker pays, not the target. Current health must come down with the maximum, 20 -
         // 5 = 15, or it would stand above it.
         EXPECT_EQ(f.Hero(0)->battlerHealth->maxHealth, 15);
         EXPECT_EQ(f.Health(f.Hero(0)), 15);
       }},
      {"BUFF_HAND",
       [](EffectFixture& f) {
         // The axe goes from 3 to 5, while the filler, which is no weapon, must stay at 0 and not
         // become 2.
         f.AddToHand(Axe());
         f.FillHand(1);
         Attack(f, OnAttack(T::BUFF_HAND, 2));
         EXPECT_EQ(f.HandCard(0)->damage, 5);
         EXPECT_EQ(f.HandCard(1)->damage, 0);
       }},
      {"MOVE_UP",
       [](EffectFixture& f) {
         Attack(f, OnAttack(T::MOVE_UP), 1);
         // Foe(1) keeps naming the same enemy after the move, so its slot has to be asked for with
         // IndexOf: from 1 to 0.
         EXPECT_EQ(f.enemies->IndexOf(*f.Foe(1)), 0);
       }},
      {"MOVE_DOWN",
       [](EffectFixture& f) {
         Attack(f, OnAttack(T::MOVE_DOWN), 0);
         EXPECT_EQ(f.enemies->IndexOf(*f.Foe(0)), 1);
       }},
      {"INCREASE_COST",
       [](EffectFixture& f) {
         CardCore* card = Costing(f, 1);
         Attack(f, OnAttack(T::INCREASE_COST));
         EXPECT_EQ(card->cost, 2);
       }},
      {"REDUCE_DAMAGE_HAND",
       [](EffectFixture& f) {
         CardCore* axe = f.AddToHand(Axe());
         Attack(f, OnAttack(T::REDUCE_DAMAGE_HAND));
         // Down by 1, from 3 to 2, although the value is 2.
         EXPECT_EQ(axe->damage, 2);
       }},
      {"FREEZE",
       [](EffectFixture& f) {
         // The value of 9 is far from the expected 1 on purpose: an attack adds one freeze
         // whatever the value.
         Attack(f, OnAttack(T::FREEZE, 9));
         EXPECT_EQ(f.Foe(0)->battlerHealth->pendingFreeze, 1);
       }},
      {"RESET_TARGET_ATTACK",
       [](EffectFixture& f) {
         f.Equip(f.Foe(0), Axe());
         // Raises the enemy's axe from 3 to 8, so that going back to the record's 3 can be told
         // from not changing at all.
         f.Foe(0)->battlerWeapon->IncreaseAttackDamage(5, false);
         Attack(f, OnAttack(T::RESET_TARGET_ATTACK));
         EXPECT_EQ(f.Damage(f.Foe(0)), 3);
       }},
      {"REMOVE_COLORS",
       [](EffectFixture& f) {
         // Which two of the three cards lose their colour is left open, so the check counts
         // colourless cards and does not look at positions.
         for (C c : {C::RED, C::BLUE, C::GREEN}) Costing(f, 1, c);
         Attack(f, OnAttack(T::REMOVE_COLORS, 2));
         int colourless = 0;
         for (CardCore* card : f.hand->GetHandCopy()) colourless += card->color == C::NONE;
         EXPECT_EQ(colourless, 2);
       }},
      {"DISCARD_COLORLESS",
       [](EffectFixture& f) {
         // Two colourless cards against two attacks of one discard each: both go, and the red card
         // has to survive even though it is in the hand each time.
         f.FillHand(2, C::NONE);
         f.FillHand(1, C::RED);
         Attack(f, OnAttack(T::DISCARD_COLORLESS, 1));
         EXPECT_EQ(f.HandSize(), 2);
         f.Hero(0)->battlerWeapon->RunHeroAttack(*f.Foe(0));
         ASSERT_EQ(f.HandSize(), 1);
         EXPECT_EQ(f.HandCard(0)->color, C::RED);
       }},
      {"RANDOMISE_CARDS",
       [](EffectFixture& f) {
         f.FillHand(2);
         Attack(f, OnAttack(T::RANDOMISE_CARDS, 1));
         ASSERT_EQ(f.HandSize(), 2);
         // Either card may be the one replaced, so the test counts the fillers left. The hand size
         // is checked first because both positions are read here.
         const int fillers = (f.HandCard(0)->cardData->GetName() == "Filler") +
                             (f.HandCard(1)->cardData->GetName() == "Filler");
         EXPECT_EQ(fillers, 1);
       }},
  };
  return cases;
}

EFFECT_CASES(OnKill) {
  using T = OnKill::TYPE;
  // Hero 0 attacks enemy 0, which has 3 health left (a kill), or 30 (no kill).
  static const auto run = [](EffectFixture& f, T type, bool kill) {
    // Health is set directly to 3, below the blade's 4 damage, so the attack is sure to kill; at
    // 30 the enemy would survive with 26.
    if (kill) f.Foe(0)->battlerHealth->health = 3;
    Attack(f, Make<OnKill>([&](OnKill& e) {
             e.type = type;
             e.value = 2;
           }));
  };
  static const std::vector<effecttest::EffectCase> cases = {
      {"DRAW_CARDS",
       [](EffectFixture& f) {
         f.FillHand(0);
         f.hand->AddRangeToDeck({f.Catalog("Zap"), f.Catalog("Zap"), f.Catalog("Zap")});
         run(f, T::DRAW_CARDS, false);
         EXPECT_EQ(f.HandSize(), 0) << "the target survived";
         EffectFixture g;
         // Three cards for a draw of 2, so the hand size shows the effect's value and not the end
         // of the deck.
         g.hand->AddRangeToDeck({g.Catalog("Zap"), g.Catalog("Zap"), g.Catalog("Zap")});
         run(g, T::DRAW_CARDS, true);
         EXPECT_EQ(g.HandSize(), 2);
       }},
      {"GAIN_ENERGY",
       [](EffectFixture& f) {
         run(f, T::GAIN_ENERGY, true);
         // The starting 4 plus the value of 2; unlike the on-attack type, this one pays its full
         // value.
         EXPECT_EQ(f.mana->energy, 6);
       }},
      {"REDUCE_COSTS",
       [](EffectFixture& f) {
         CardCore* a = Costing(f, 2);
         CardCore* b = Costing(f, 2);
         run(f, T::REDUCE_COSTS, true);
         // The sum of 4 has to fall by 2, however the reduction is spread over the two cards.
         EXPECT_EQ(a->cost + b->cost, 2);
       }},
      {"RECHARGE",
       [](EffectFixture& f) {
         run(f, T::RECHARGE, true);
         EXPECT_EQ(f.Charges(f.Hero(0)), 3 + 2 - 1) << "then the attack uses a charge";
       }},
      {"GAIN_CREDITS",
       [](EffectFixture& f) {
         run(f, T::GAIN_CREDITS, true);
         EXPECT_EQ(f.save.GetData().credits, 2);
       }},
  };
  return cases;
}

EFFECT_CASES(OnDamageTakenEffect) {
  using T = OnDamageTakenEffect::TYPE;
  // Static, so the table's lambdas, which capture nothing, can call it. The value is 2 throughout,
  // which tells types that use it from those that move by a fixed 1.
  static const auto effect = [](T type) {
    return Make<OnDamageTakenEffect>([&](OnDamageTakenEffect& e) {
      e.type = type;
      e.value = 2;
    });
  };
  // Hero 0 carries the effect and is hit by enemy 0 (or by nothing).
  static const auto hit = [](EffectFixture& f, T type, bool fromEnemy = true) {
    f.Implant(f.Hero(0), effect(type));
    f.Hero(0)->battlerHealth->ApplyDamage(3, nullptr, fromEnemy ? f.Foe(0) : nullptr);
  };
  static const std::vector<effecttest::EffectCase> cases = {
      {"DAMAGE_BONUS",
       [](EffectFixture& f) {
         f.Equip(f.Hero(0), Axe());
         hit(f, T::DAMAGE_BONUS);
         EXPECT_EQ(f.Damage(f.Hero(0)), 5);
         // 5 block swallows the whole hit of 3, so the trigger must depend on health lost and not
         // on being hit.
         f.Hero(0)->battlerHealth->AddBlock(5);
         f.Hero(0)->battlerHealth->ApplyDamage(3, nullptr, f.Foe(0));
         EXPECT_EQ(f.Damage(f.Hero(0)), 5) << "no health lost, no trigger";
       }},
      {"REDUCE_CARD",
       [](EffectFixture& f) {
         CardCore* card = Costing(f, 2);
         hit(f, T::REDUCE_CARD);
         EXPECT_EQ(card->cost, 1);
       }},
      {"DRAW_CARD",
       [](EffectFixture& f) {
         f.hand->AddRangeToDeck({f.Catalog("Zap"), f.Catalog("Zap")});
         hit(f, T::DRAW_CARD);
         // Two cards are in the deck and the value is 2, but one is drawn.
         EXPECT_EQ(f.HandSize(), 1);
       }},
      {"BUFF_HAND",
       [](EffectFixture& f) {
         CardCore* axe = f.AddToHand(Axe());
         f.FillHand(2);
         hit(f, T::BUFF_HAND);
         EXPECT_EQ(axe->damage, 5);
       }},
      {"LOSE_ENERGY",
       [](EffectFixture& f) {
         hit(f, T::LOSE_ENERGY);
         EXPECT_EQ(f.mana->energy, 3);
         // Energy is set to 0 by hand so that the next trigger meets the lower bound. That hit has
         // no attacker, which this type does not need.
         f.mana->energy = 0;
         f.Hero(0)->battlerHealth->ApplyDamage(1, nullptr, nullptr);
         EXPECT_EQ(f.mana->energy, 0) << "not below 0";
       }},
      {"BLOW_BACK",
       [](EffectFixture& f) {
         hit(f, T::BLOW_BACK, false);
         EXPECT_EQ(f.Health(f.Foe(0)), 30) << "card damage has no attacker";
         f.Hero(0)->battlerHealth->ApplyDamage(3, nullptr, f.Foe(0));
         // One damage goes back, whatever the hit of 3 or the value of 2: 30 - 1 = 29.
         EXPECT_EQ(f.Health(f.Foe(0)), 29);
       }},
      {"REDUCE_SOURCE_DAMAGE",
       [](EffectFixture& f) {
         f.Equip(f.Foe(0), Axe());
         hit(f, T::REDUCE_SOURCE_DAMAGE);
         // The attacker's weapon loses 1, from 3 to 2, not the value of 2.
         EXPECT_EQ(f.Damage(f.Foe(0)), 2);
       }},
      {"REDUCE_COST",
       [](EffectFixture& f) {
         // Hero 0 carries the effect here, and a card that does not carry it must keep its cost.
         CardCore* plain = Costing(f, 2);
         hit(f, T::REDUCE_COST);
         EXPECT_EQ(plain->cost, 2) << "nothing in fighter form";
         // In card form the carrying hand card gets cheaper when a hero loses health; other types
         // do nothing there.
         CardCore* carrier = f.AddToHand(
             EffectFixture::Card("Carrier", CardData::TYPE::STANDARD, C::NONE, 3, {effect(T::REDUCE_COST)}));
         CardCore* drawer = f.AddToHand(
             EffectFixture::Card("Drawer", CardData::TYPE::STANDARD, C::NONE, 3, {effect(T::DRAW_CARD)}));
         // Gives the drawing effect something to draw, so that the deck staying at one card proves
         // it did not run from the hand.
         f.hand->AddToDeck(f.Catalog("Zap"));
         // Hero 1, who has no implant, is hit: the card form listens to the whole crew. The
         // carrier goes from 3 to 2.
         f.Hero(1)->battlerHealth->ApplyDamage(1, nullptr, nullptr);
         EXPECT_EQ(carrier->cost, 2);
         EXPECT_EQ(drawer->cost, 3);
         EXPECT_EQ(f.hand->deck.size(), 1u);
         f.Foe(1)->battlerHealth->ApplyDamage(1, nullptr, nullptr);
         EXPECT_EQ(carrier->cost, 2) << "heroes only";
       }},
  };
  return cases;
}

EFFECT_CASES(OnBlockEffect) {
  using T = OnBlockEffect::TYPE;
  static const auto effect = [](T type) {
    return Make<OnBlockEffect>([&](OnBlockEffect& e) {
      e.type = type;
      e.value = 2;
    });
  };
  // Hero 0, with block, is hit.
  static const auto blocked = [](EffectFixture& f) {
    // 5 block against a hit of 2 leaves block over, so the trigger does not depend on the block
    // being used up.
    f.Hero(0)->battlerHealth->AddBlock(5);
    f.Hero(0)->battlerHealth->ApplyDamage(2, nullptr, f.Foe(0));
  };
  static const std::vector<effecttest::EffectCase> cases = {
      {"INCREASE_DAMAGE",
       [](EffectFixture& f) {
         f.Implant(f.Hero(0), effect(T::INCREASE_DAMAGE));
         f.Equip(f.Hero(0), Axe());
         f.Hero(0)->battlerHealth->ApplyDamage(2, nullptr, f.Foe(0));
         EXPECT_EQ(f.Damage(f.Hero(0)), 3) << "no block, no trigger";
         blocked(f);
         EXPECT_EQ(f.Damage(f.Hero(0)), 5);
       }},
      {"REDUCE_COST",
       [](EffectFixture& f) {
         CardCore* plain = Costing(f, 3);
         CardCore* carrier = f.AddToHand(
             EffectFixture::Card("Carrier", CardData::TYPE::STANDARD, C::NONE, 3, {effect(T::REDUCE_COST)}));
         // Both forms are active for the same hit: the implant must leave the plain card alone,
         // while the carrying card lowers itself from 3 to 1.
         f.Implant(f.Hero(0), effect(T::REDUCE_COST));
         blocked(f);
         EXPECT_EQ(plain->cost, 3) << "nothing in fighter form";
         EXPECT_EQ(carrier->cost, 1) << "the card form reduces by value";
       }},
      {"REDUCE_COST_HAND",
       [](EffectFixture& f) {
         CardCore* card = Costing(f, 3);
         f.Implant(f.Hero(0), effect(T::REDUCE_COST_HAND));
         blocked(f);
         // The hand form takes off 1, from 3 to 2, and not the value of 2 as the card form does.
         EXPECT_EQ(card->cost, 2);
       }},
  };
  return cases;
}

EFFECT_CASES(OnMoveEffect) {
  using T = OnMoveEffect::TYPE;
  // Hero 1 carries the effect and changes places with hero 0.
  static const auto move = [](EffectFixture& f, T type) {
    // Both heroes hold the same axe and both change slots, so a difference afterwards can come
    // only from the effect on hero 1.
    f.Equip(f.Hero(1), Axe());
    f.Equip(f.Hero(0), Axe());
    f.Implant(f.Hero(1), Make<OnMoveEffect>([&](OnMoveEffect& e) {
                e.type = type;
                e.value = 2;
              }));
    f.player->MoveUp(*f.Hero(1));
  };
  static const std::vector<effecttest::EffectCase> cases = {
      {"INCREASE_DAMAGE",
       [](EffectFixture& f) {
         move(f, T::INCREASE_DAMAGE);
         EXPECT_EQ(f.Damage(f.Hero(1)), 5);
         EXPECT_EQ(f.Damage(f.Hero(0)), 3);
       }},
      {"INCREASE_CHARGES",
       [](EffectFixture& f) {
         move(f, T::INCREASE_CHARGES);
         EXPECT_EQ(f.Charges(f.Hero(1)), 4);
       }},
      {"INCREASE_BLOCK",
       [](EffectFixture& f) {
         move(f, T::INCREASE_BLOCK);
         EXPECT_EQ(f.Block(f.Hero(1)), 2);
         EXPECT_EQ(f.Block(f.Hero(0)), 0);
       }},
  };
  return cases;
}

EFFECT_CASES(OnWeaponBreakEffect) {
  static const std::vector<effecttest::EffectCase> cases = {
      {"DAMAGE_BONUS",
       [](EffectFixture& f) {
         // One effect object is shared by two carriers, one armed and one not. Its value of 2
         // lifts the axe from 3 to 5.
         const auto effect = Make<OnWeaponBreakEffect>([](OnWeaponBreakEffect& e) { e.value = 2; });
         f.Implant(f.Hero(0), effect);
         f.Implant(f.Hero(2), effect);
         f.Equip(f.Hero(0), Axe());
         f.Equip(f.Foe(1), EffectFixture::Weapon("Brittle", W::MELEE, 1, 1));
         // Takes the only charge of an enemy's weapon, so the break comes from the other side and
         // without any attack.
         f.Foe(1)->battlerWeapon->ReduceCharges(1);
         EXPECT_FALSE(f.Armed(f.Foe(1)));
         EXPECT_EQ(f.Damage(f.Hero(0)), 5) << "any fighter's weapon breaking";
         EXPECT_FALSE(f.Armed(f.Hero(2))) << "no weapon, nothing";
       }},
  };
  return cases;
}

EFFECT_CASES(OnChangeColor) {
  static const std::vector<effecttest::EffectCase> cases = {
      {"GAIN_ENERGY",
       [](EffectFixture& f) {
         const auto effect = Make<OnChangeColor>([](OnChangeColor&) {});
         f.Implant(f.Hero(0), effect);
         f.Implant(f.Foe(0), effect);
         // The first colour played already counts as a change: red is the first, blue the second,
         // the repeated blue none, and green the third. An enemy carrier pays the player too,
         // hence 4 + 2 = 6.
         f.PlayFillers(1, C::RED);
         f.PlayFillers(1, C::BLUE);
         f.PlayFillers(1, C::BLUE);  // no change
         EXPECT_EQ(f.mana->energy, 4);
         f.PlayFillers(1, C::GREEN);
         EXPECT_EQ(f.mana->energy, 6) << "the third change: each carrier gives one";
         f.PlayFillers(1, C::YELLOW);
         EXPECT_EQ(f.mana->energy, 6) << "the fourth gives nothing";
       }},
  };
  return cases;
}

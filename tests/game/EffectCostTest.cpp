// Cost and damage modifiers.
#include <gtest/gtest.h>

#include "Cards/Effects/AttackBonus.h"
#include "Cards/Effects/ColorCostChange.h"
#include "Cards/Effects/CostIncrease.h"
#include "Cards/Effects/CostReduction.h"
#include "Cards/Effects/DamageBonus.h"
#include "Cards/Effects/DamageReduction.h"
#include "Cards/Effects/ReduceCost.h"
#include "Cards/Effects/SetCost.h"
#include "Cards/Effects/TempCostBuff.h"
#include "support/EffectFixture.h"

using effecttest::EffectFixture;
using effecttest::Make;
using C = CardData::COLOR;
using W = CardData::WEAPON_TYPE;

namespace {

// A card of stored cost 3 carrying `effect`, in the hand.
CardCore* Carrier(EffectFixture& f, CardEffectPtr effect, C color = C::NONE, int cost = 3) {
  // The effect is moved into the card's record and the card goes to the end of the hand. The
  // returned pointer is what the cases ask for its cost; the default of 3 leaves room for a
  // reduction of 2 to show without reaching 0.
  return f.AddToHand(
      EffectFixture::Card("Carrier", CardData::TYPE::STANDARD, color, cost, {std::move(effect)}));
}

// The colour stays NONE for types that take no colour filter.
std::shared_ptr<const CostReduction> Reduction(CostReduction::TYPE type, C color = C::NONE) {
  return Make<CostReduction>([&](CostReduction& e) {
    e.type = type;
    e.color = color;
  });
}

// Hero `i` holds a 3-damage weapon that carries `effect`.
void ArmWith(EffectFixture& f, int i, CardEffectPtr effect, const std::string& name = "Rifle") {
  // The weapon has 3 damage and 5 charges, so the damage expectations below start from 3.
  f.Equip(f.Hero(i), EffectFixture::Weapon(name, W::RANGED, 3, 5, {std::move(effect)}));
}

// Asks for the damage without a target, so bonuses that depend on the target's state stay out of
// the result.
int Attack(EffectFixture& f, int hero = 0) {
  return f.Hero(hero)->battlerWeapon->GetDamage(nullptr);
}

// `value` is a factor for some types, a flat bonus for others, and has no influence on a few, as
// the cases below show by their sums.
std::shared_ptr<const DamageBonus> DamageUp(DamageBonus::TYPE type, int value = 2, C color = C::NONE) {
  return Make<DamageBonus>([&](DamageBonus& e) {
    e.type = type;
    e.value = value;
    e.color = color;
  });
}

// A plain CardEffect that carries just a tag; the rules for ongoing effects look for such tags on
// the fighters.
std::shared_ptr<const CardEffect> Tag(const std::string& tag) {
  return Make<CardEffect>([&](CardEffect& e) { e.SetTag(tag); });
}

}  // namespace

EFFECT_CASES(CostReduction) {
  using T = CostReduction::TYPE;
  // The string of an entry is the name of the enumeration value it tests. EffectCoverageTest.cpp
  // compares these names with the registry in both directions, so a new or renamed value needs its
  // entry here too.
  static const std::vector<effecttest::EffectCase> cases = {
      {"CARDS_PLAYED",
       [](EffectFixture& f) {
         CardCore* card = Carrier(f, Reduction(T::CARDS_PLAYED));
         // Two cards played take 3 down to 1; three more make 3 - 5 = -2, which is held at 0.
         f.PlayFillers(2);
         EXPECT_EQ(card->GetCost(), 1);
         f.PlayFillers(3);
         EXPECT_EQ(card->GetCost(), 0) << "never below 0";
       }},
      {"CARDS_DISCARDED",
       [](EffectFixture& f) {
         CardCore* card = Carrier(f, Reduction(T::CARDS_DISCARDED));
         f.FillHand(2);
         // The carrier is at index 0 and the fillers at 1 and 2. Discarding from the back keeps
         // index 1 valid for the second call.
         f.hand->Discard(*f.HandCard(2));
         f.hand->Discard(*f.HandCard(1));
         EXPECT_EQ(card->GetCost(), 1);
       }},
      {"DAMAGE_TAKEN",
       [](EffectFixture& f) {
         CardCore* card = Carrier(f, Reduction(T::DAMAGE_TAKEN));
         // The crew's 2 damage gives 3 - 2 = 1. The enemy's 5 would push the cost to 0 if it
         // counted as damage taken.
         f.Hero(1)->battlerHealth->ApplyDamage(2, nullptr, nullptr);
         f.Foe(1)->battlerHealth->ApplyDamage(5, nullptr, nullptr);
         EXPECT_EQ(card->GetCost(), 1);
       }},
      {"DAMAGE_DEALT",
       [](EffectFixture& f) {
         CardCore* card = Carrier(f, Reduction(T::DAMAGE_DEALT));
         // The mirror image of DAMAGE_TAKEN: damage on an enemy counts, and the 5 on a hero must
         // not.
         f.Foe(1)->battlerHealth->ApplyDamage(2, nullptr, nullptr);
         f.Hero(1)->battlerHealth->ApplyDamage(5, nullptr, nullptr);
         EXPECT_EQ(card->GetCost(), 1);
       }},
      {"JUNK",
       [](EffectFixture& f) {
         CardCore* card = Carrier(f, Reduction(T::JUNK));
         f.AddToHand(f.Catalog("Junk"));
         f.AddToHand(f.Catalog("Junk"));
         EXPECT_EQ(card->GetCost(), 1);
       }},
      {"RANGED_WEAPONS_EQUIPPED",
       [](EffectFixture& f) {
         CardCore* card = Carrier(f, Reduction(T::RANGED_WEAPONS_EQUIPPED));
         // Of four weapons two count, giving 3 - 2 = 1: the Sword is melee and the last IonGun is
         // in an enemy's hands.
         f.Equip(f.Hero(0), f.Catalog("IonGun"));
         f.Equip(f.Hero(1), f.Catalog("Blaster"));
         f.Equip(f.Hero(2), f.Catalog("Sword"));
         f.Equip(f.Foe(0), f.Catalog("IonGun"));
         EXPECT_EQ(card->GetCost(), 1);
       }},
      {"CARDS_IN_HAND",
       [](EffectFixture& f) {
         // The effect's filter and the card's own colour are both red, so the carrier is counted
         // along with the red filler.
         CardCore* card = Carrier(f, Reduction(T::CARDS_IN_HAND, C::RED), C::RED);
         f.FillHand(1, C::RED);
         f.FillHand(1, C::BLUE);
         EXPECT_EQ(card->GetCost(), 1) << "itself and the other red card";
       }},
      {"FIGHTERS_BURNT",
       [](EffectFixture& f) {
         CardCore* card = Carrier(f, Reduction(T::FIGHTERS_BURNT));
         // Burning fighters of both sides are counted, not their stacks: two fighters give 1,
         // where the five stacks would give 0.
         f.Hero(0)->battlerHealth->AddBurn(1);
         f.Foe(2)->battlerHealth->AddBurn(4);
         EXPECT_EQ(card->GetCost(), 1);
       }},
      {"FIGHTERS_MOVED",
       [](EffectFixture& f) {
         CardCore* card = Carrier(f, Reduction(T::FIGHTERS_MOVED));
         // Moving one hero up shifts its neighbour down, so a single move counts as two.
         f.player->MoveUp(*f.Hero(1));
         EXPECT_EQ(card->GetCost(), 1) << "two slots changed places";
       }},
      {"MELEE_WEAPONS_EQUIPPED",
       [](EffectFixture& f) {
         CardCore* card = Carrier(f, Reduction(T::MELEE_WEAPONS_EQUIPPED));
         f.Equip(f.Hero(0), f.Catalog("Sword"));
         f.Equip(f.Hero(1), f.Catalog("IonGun"));
         // A single Sword counts and the IonGun does not, so 3 falls to 2.
         EXPECT_EQ(card->GetCost(), 2);
       }},
      {"CARDS_NOT_FROM_DECK",
       [](EffectFixture& f) {
         CardCore* card = Carrier(f, Reduction(T::CARDS_NOT_FROM_DECK));
         // Two cards of source OTHER lower the cost by 2; the third Zap, with source DECK, shows
         // that the source decides and not the card's name.
         f.AddToHand(f.Catalog("Zap"), CardCore::SOURCE::OTHER);
         f.AddToHand(f.Catalog("Zap"), CardCore::SOURCE::OTHER);
         f.AddToHand(f.Catalog("Zap"), CardCore::SOURCE::DECK);
         EXPECT_EQ(card->GetCost(), 1);
       }},
      {"BLUE_AND_YELLOW_PLAYED",
       [](EffectFixture& f) {
         CardCore* card = Carrier(f, Reduction(T::BLUE_AND_YELLOW_PLAYED));
         // Blue cards alone change nothing, however many are played. Once both colours have been
         // played the cost drops by a fixed 2: three cards were played by then, yet 3 falls to 1
         // and not to 0.
         f.PlayFillers(2, C::BLUE);
         EXPECT_EQ(card->GetCost(), 3);
         f.PlayFillers(1, C::YELLOW);
         EXPECT_EQ(card->GetCost(), 1);
       }},
      {"RED_AND_GREEN_PLAYED",
       [](EffectFixture& f) {
         CardCore* card = Carrier(f, Reduction(T::RED_AND_GREEN_PLAYED));
         // The same rule with green played before red, so the order of the colours does not
         // matter.
         f.PlayFillers(1, C::GREEN);
         EXPECT_EQ(card->GetCost(), 3);
         f.PlayFillers(1, C::RED);
         EXPECT_EQ(card->GetCost(), 1);
       }},
      {"GREEN_AND_YELLOW_HAND",
       [](EffectFixture& f) {
         // The carrier is green itself and supplies half of the condition; a yellow card in hand
         // completes it and takes off 2.
         CardCore* card = Carrier(f, Reduction(T::GREEN_AND_YELLOW_HAND), C::GREEN);
         EXPECT_EQ(card->GetCost(), 3);
         f.FillHand(1, C::YELLOW);
         EXPECT_EQ(card->GetCost(), 1);
       }},
      {"DIFFERENT_COLORS",
       [](EffectFixture& f) {
         // Distinct colours are counted, the carrier's own included. Red alone gives 3 - 1 = 2 in
         // spite of three red cards; with green and blue there are three colours and the cost is
         // 0.
         CardCore* card = Carrier(f, Reduction(T::DIFFERENT_COLORS), C::RED);
         f.FillHand(2, C::RED);
         f.FillHand(1, C::NONE);
         EXPECT_EQ(card->GetCost(), 2) << "colourless cards count as nothing";
         f.FillHand(1, C::GREEN);
         f.FillHand(1, C::BLUE);
         EXPECT_EQ(card->GetCost(), 0);
       }},
  };
  return cases;
}

EFFECT_CASES(CostIncrease) {
  static const std::vector<effecttest::EffectCase> cases = {
      {"CARDS_IN_HAND",
       [](EffectFixture& f) {
         // The carrier does not count itself: alone it costs its stored 1, and with three fillers
         // 1 + 3 = 4.
         CardCore* card = Carrier(f, Make<CostIncrease>([](CostIncrease&) {}), C::NONE, 1);
         EXPECT_EQ(card->GetCost(), 1) << "alone in the hand";
         f.FillHand(3);
         EXPECT_EQ(card->GetCost(), 4);
         CardCore* preview = f.AddToHand(card->cardData);
         // The source is switched after the card is in the hand. With an ordinary source it would
         // cost 1 + 4 = 5 for the four cards beside it.
         preview->source = CardCore::SOURCE::PREVIEW;
         EXPECT_EQ(preview->GetCost(), 1) << "a preview card shows its stored cost";
       }},
  };
  return cases;
}

EFFECT_CASES(ColorCostChange) {
  // This helper and the next are static, so the case lambdas, which capture nothing, can still
  // call them.
  static const auto carrier = [](C color) {
    return Make<ColorCostChange>([&](ColorCostChange& e) { e.color = color; });
  };
  // Enemy `i` gets the effect as its own and is summoned.
  static const auto summon = [](EffectFixture& f, int i, C color) {
    // The effect list is replaced before OnSummon, because the summon is the moment at which the
    // enemy's effects take hold.
    f.Foe(i)->effects = {carrier(color)};
    f.Foe(i)->OnSummon();
  };
  static const std::vector<effecttest::EffectCase> cases = {
      {"INCREASE",
       [](EffectFixture& f) {
         CardCore* red = f.AddToHand(EffectFixture::Card("Red", CardData::TYPE::STANDARD, C::RED, 2));
         CardCore* blue = f.AddToHand(EffectFixture::Card("Blue", CardData::TYPE::STANDARD, C::BLUE, 2));
         CardCore* green = f.AddToHand(EffectFixture::Card("Green", CardData::TYPE::STANDARD, C::GREEN, 2));
         // Two red carriers lift the red card from 2 to 4, while the blue card stays at 2.
         summon(f, 0, C::RED);
         summon(f, 1, C::RED);
         summon(f, 2, C::GREEN);
         EXPECT_EQ(red->GetCost(), 4) << "one more per living carrier";
         EXPECT_EQ(blue->GetCost(), 2);
         EXPECT_EQ(green->GetCost(), 2) << "only red and blue have counters";
         // The damage is far above the enemy's 30 health, so it dies; one red carrier is left and
         // the cost is 2 + 1 = 3.
         f.Foe(0)->battlerHealth->ApplyDamage(100, nullptr, nullptr);
         EXPECT_EQ(red->GetCost(), 3) << "the carrier's death lowers the cost at once";
         // The same enemy is summoned again with a blue effect in place of its green one, so the
         // blue card rises from 2 to 3.
         summon(f, 2, C::BLUE);
         EXPECT_EQ(blue->GetCost(), 3);
       }},
  };
  return cases;
}

EFFECT_CASES(TempCostBuff) {
  static const auto buff = [](int value) {
    return Make<TempCostBuff>([&](TempCostBuff& e) { e.buff = value; });
  };
  static const std::vector<effecttest::EffectCase> cases = {
      {"",
       [](EffectFixture& f) {
         CardCore* next = f.AddToHand(EffectFixture::Card("Next", CardData::TYPE::STANDARD, C::NONE, 1));
         CardCore* later = f.AddToHand(EffectFixture::Card("Later", CardData::TYPE::STANDARD, C::NONE, 1));
         // The buff waits on the player and is added to every card's shown cost: 1 + 2 = 3.
         f.PlayEffect(buff(2));
         EXPECT_EQ(next->GetCost(), 3) << "every hand card shows the buff";
         EXPECT_EQ(later->GetCost(), 3);
         // The energy is set by hand so that the payment can be read off: 5 - 3 = 2. Paying uses
         // up the buff, which is why the other card is back at 1.
         f.mana->energy = 5;
         f.player->PlayCard(*next, nullptr);
         EXPECT_EQ(f.mana->energy, 2) << "the next card pays it";
         EXPECT_EQ(later->GetCost(), 1) << "exactly one card";
         // Two in a row: the second pays the first's buff, then only its own is pending.
         CardCore* second =
             f.AddToHand(EffectFixture::Card("Second", CardData::TYPE::STANDARD, C::NONE, 0, {buff(-1)}));
         // The second card has stored cost 0 and pays the pending 1, so 3 energy becomes 2. Its
         // own -1 has to be set after that payment has cleared the old buff; the other way round
         // the -1 would be lost.
         f.PlayEffect(buff(1));
         EXPECT_EQ(second->GetCost(), 1);
         f.mana->energy = 3;
         f.player->PlayCard(*second, nullptr);
         EXPECT_EQ(f.mana->energy, 2);
         EXPECT_EQ(f.player->tempCostBuff, -1);
         EXPECT_EQ(later->GetCost(), 0);
       }},
  };
  return cases;
}

EFFECT_CASES(ReduceCost) {
  using T = ReduceCost::TYPE;
  // The value is 2 throughout, to tell apart the types that use it from those that lower the cost
  // by a fixed 1.
  static const auto effect = [](T type) {
    return Make<ReduceCost>([&](ReduceCost& e) {
      e.type = type;
      e.value = 2;
    });
  };
  // One card of stored cost 3 of each colour, and a colourless one made in the battle.
  static const auto fill = [](EffectFixture& f) {
    // The order red, green, blue, yellow, then the colourless card fixes the positions in the
    // expected lists below.
    for (C color : {C::RED, C::GREEN, C::BLUE, C::YELLOW})
      f.AddToHand(EffectFixture::Card("Card", CardData::TYPE::STANDARD, color, 3));
    f.AddToHand(EffectFixture::Card("Made", CardData::TYPE::STANDARD, C::NONE, 3), CardCore::SOURCE::OTHER);
  };
  // Reads the stored `cost`, not GetCost(), because ReduceCost changes the card itself and
  // continuous modifiers must not blur the result.
  static const auto costs = [](EffectFixture& f) {
    std::vector<int> result;
    for (CardCore* card : f.hand->GetHandCopy()) result.push_back(card->cost);
    return result;
  };
  static const std::vector<effecttest::EffectCase> cases = {
      {"ALL_BLUE",
       [](EffectFixture& f) {
         fill(f);
         f.PlayEffect(effect(T::ALL_BLUE));
         EXPECT_EQ(costs(f), (std::vector<int>{3, 3, 2, 3, 3})) << "by 1 whatever the value";
       }},
      {"ALL_RED",
       [](EffectFixture& f) {
         fill(f);
         f.PlayEffect(effect(T::ALL_RED));
         EXPECT_EQ(costs(f), (std::vector<int>{2, 3, 3, 3, 3}));
       }},
      {"RANDOM",
       [](EffectFixture& f) {
         fill(f);
         // For this type the value is the number of cards: two different cards lose 1 each. Which
         // two is random, so the test counts costs instead of comparing positions; the same card
         // picked twice would show a 1.
         f.PlayEffect(effect(T::RANDOM));
         const std::vector<int> result = costs(f);
         EXPECT_EQ(std::count(result.begin(), result.end(), 2), 2);
         EXPECT_EQ(std::count(result.begin(), result.end(), 3), 3);
       }},
      {"ALL_GREEN",
       [](EffectFixture& f) {
         fill(f);
         f.PlayEffect(effect(T::ALL_GREEN));
         EXPECT_EQ(costs(f), (std::vector<int>{3, 2, 3, 3, 3}));
       }},
      {"OUTSIDE_DECK",
       [](EffectFixture& f) {
         fill(f);
         // The card with source OTHER is the one that gets cheaper; the four coloured ones keep 3.
         f.PlayEffect(effect(T::OUTSIDE_DECK));
         EXPECT_EQ(costs(f), (std::vector<int>{3, 3, 3, 3, 2}));
       }},
  };
  return cases;
}

EFFECT_CASES(SetCost) {
  static const std::vector<effecttest::EffectCase> cases = {
      {"",
       [](EffectFixture& f) {
         CardCore* plain = f.AddToHand(EffectFixture::Card("Plain", CardData::TYPE::STANDARD, C::NONE, 3));
         CardCore* dearer = Carrier(f, Make<CostIncrease>([](CostIncrease&) {}));
         // The stored cost is overwritten in both cards. The second still adds 1 for the other
         // card in the hand, so its stored 1 shows as 2.
         f.PlayEffect(Make<SetCost>([](SetCost& e) { e.value = 1; }));
         EXPECT_EQ(plain->cost, 1);
         EXPECT_EQ(dearer->cost, 1);
         EXPECT_EQ(dearer->GetCost(), 2) << "continuous bonuses still apply";
       }},
  };
  return cases;
}

EFFECT_CASES(DamageBonus) {
  using T = DamageBonus::TYPE;
  static const std::vector<effecttest::EffectCase> cases = {
      {"TURN_RAMP",
       [](EffectFixture& f) {
         ArmWith(f, 0, DamageUp(T::TURN_RAMP));
         // The bonus is the turn number and not the value: 3 + 4 = 7, where the value of 2 would
         // give 5.
         f.player->turn = 4;
         EXPECT_EQ(Attack(f), 7);
       }},
      {"BLOCK",
       [](EffectFixture& f) {
         ArmWith(f, 0, DamageUp(T::BLOCK));
         // The holder's own block is the bonus, 3 + 4 = 7; the 9 on another hero must not leak in.
         f.Hero(0)->battlerHealth->AddBlock(4);
         f.Hero(1)->battlerHealth->AddBlock(9);
         EXPECT_EQ(Attack(f), 7);
       }},
      {"CARDS_IN_HAND",
       [](EffectFixture& f) {
         // The value is paid per counted card. Without a colour the three cards give 3 * 2 = 6,
         // and the red filter leaves one card and 2.
         ArmWith(f, 0, DamageUp(T::CARDS_IN_HAND));
         ArmWith(f, 1, DamageUp(T::CARDS_IN_HAND, 2, C::RED));
         f.FillHand(2);
         f.FillHand(1, C::RED);
         EXPECT_EQ(Attack(f, 0), 3 + 6);
         EXPECT_EQ(Attack(f, 1), 3 + 2) << "only red cards count";
       }},
      {"SMALL_HAND",
       [](EffectFixture& f) {
         // One card in hand still counts as small and gives 3 + 5 = 8; with two the bonus is gone.
         ArmWith(f, 0, DamageUp(T::SMALL_HAND, 5));
         f.FillHand(1);
         EXPECT_EQ(Attack(f), 8);
         f.FillHand(1);
         EXPECT_EQ(Attack(f), 3);
       }},
      {"ANOTHER_ASTRA",
       [](EffectFixture& f) {
         ArmWith(f, 0, DamageUp(T::ANOTHER_ASTRA, 4), "Astra");
         EXPECT_EQ(Attack(f), 3) << "its own Astra does not count";
         // The name decides: "Astra(Clone)" is taken for another Astra, but "Astral" is not, so a
         // bare prefix match would break the last check.
         f.Equip(f.Hero(2), EffectFixture::Weapon("Astra(Clone)", W::RANGED, 1, 1));
         EXPECT_EQ(Attack(f), 7) << "a copy of the record counts";
         f.Equip(f.Hero(2), EffectFixture::Weapon("Astral", W::RANGED, 1, 1));
         EXPECT_EQ(Attack(f), 3);
       }},
      {"CARDS_PLAYED",
       [](EffectFixture& f) {
         // Hero 0 gets 1 for each of the three cards, hero 1 gets 3 for the single blue one; both
         // end at 3 + 3 = 6.
         ArmWith(f, 0, DamageUp(T::CARDS_PLAYED, 1));
         ArmWith(f, 1, DamageUp(T::CARDS_PLAYED, 3, C::BLUE));
         f.PlayFillers(2);
         f.PlayFillers(1, C::BLUE);
         EXPECT_EQ(Attack(f, 0), 6);
         EXPECT_EQ(Attack(f, 1), 6);
       }},
      {"LOW_HEALTH",
       [](EffectFixture& f) {
         ArmWith(f, 0, DamageUp(T::LOW_HEALTH, 4));
         // A hero starts with 20 health, so 13 damage leaves 7, just above the limit, and one more
         // point brings it to 6, where the bonus of 4 applies.
         f.Hero(0)->battlerHealth->ApplyDamage(13, nullptr, nullptr);
         EXPECT_EQ(Attack(f), 3) << "7 health";
         f.Hero(0)->battlerHealth->ApplyDamage(1, nullptr, nullptr);
         EXPECT_EQ(Attack(f), 7) << "6 health";
       }},
      {"DECK_SIZE",
       [](EffectFixture& f) {
         ArmWith(f, 0, DamageUp(T::DECK_SIZE, 9));
         // Three cards in the pile give 3 + 3 = 6; the value of 9 plays no part.
         f.hand->AddRangeToDeck({f.Catalog("Zap"), f.Catalog("Zap"), f.Catalog("Zap")});
         EXPECT_EQ(Attack(f), 6);
       }},
      {"JUNK_HAND",
       [](EffectFixture& f) {
         ArmWith(f, 0, DamageUp(T::JUNK_HAND));
         // Two Junk cards at 2 apiece give 3 + 4 = 7, and the filler adds nothing.
         f.AddToHand(f.Catalog("Junk"));
         f.AddToHand(f.Catalog("Junk"));
         f.FillHand(1);
         EXPECT_EQ(Attack(f), 7);
       }},
      {"THREE_WEAPONS_EQUIPPED",
       [](EffectFixture& f) {
         // The carrier's own weapon is the first of the three, so two more heroes have to be armed
         // before the 5 is paid.
         ArmWith(f, 0, DamageUp(T::THREE_WEAPONS_EQUIPPED, 5));
         f.Equip(f.Hero(1), f.Catalog("Sword"));
         EXPECT_EQ(Attack(f), 3);
         f.Equip(f.Hero(2), f.Catalog("Sword"));
         EXPECT_EQ(Attack(f), 8);
       }},
      {"DIFFERENT_COLORS",
       [](EffectFixture& f) {
         // The value of 100 has no effect: with red, blue and colourless cards played the bonus is
         // 4.
         ArmWith(f, 0, DamageUp(T::DIFFERENT_COLORS, 100));
         f.PlayFillers(2, C::RED);
         f.PlayFillers(1, C::BLUE);
         f.PlayFillers(1, C::NONE);
         EXPECT_EQ(Attack(f), 3 + 4);
       }},
      {"COLOR_CARDS_NOT_FROM_DECK",
       [](EffectFixture& f) {
         // A card must pass both filters, and one of the three does: 3 + 2 = 5. One Junk fails by
         // its source, and of the two cards made in the battle a single one has the colour.
         ArmWith(f, 0, DamageUp(T::COLOR_CARDS_NOT_FROM_DECK, 2, C::RED));
         f.AddToHand(f.Catalog("Junk"), CardCore::SOURCE::OTHER);
         f.AddToHand(f.Catalog("Junk"), CardCore::SOURCE::DECK);
         f.AddToHand(f.Catalog("Zap"), CardCore::SOURCE::OTHER);
         EXPECT_EQ(Attack(f), 5);
       }},
  };
  return cases;
}

EFFECT_CASES(DamageReduction) {
  static const std::vector<effecttest::EffectCase> cases = {
      {"HAND_SIZE",
       [](EffectFixture& f) {
         // Each card in hand takes 1 off: 3 - 2 = 1 with two cards. With seven the sum would be -4
         // and is held at 0.
         ArmWith(f, 0, Make<DamageReduction>([](DamageReduction&) {}));
         f.FillHand(2);
         EXPECT_EQ(Attack(f), 1);
         f.FillHand(5);
         EXPECT_EQ(Attack(f), 0) << "weapon damage never below 0";
       }},
  };
  return cases;
}

EFFECT_CASES(AttackBonus) {
  using T = AttackBonus::TYPE;
  // Attack bonuses depend on the target, so these cases pass one to GetDamage: 3 + 4 = 7 against a
  // matching enemy, otherwise 3.
  static const auto bonus = [](T type) {
    return Make<AttackBonus>([&](AttackBonus& e) {
      e.type = type;
      e.value = 4;
    });
  };
  static const std::vector<effecttest::EffectCase> cases = {
      {"IS_BURNT",
       [](EffectFixture& f) {
         ArmWith(f, 0, bonus(T::IS_BURNT));
         f.Foe(0)->battlerHealth->AddBurn(1);
         EXPECT_EQ(f.Hero(0)->battlerWeapon->GetDamage(f.Foe(0)), 7);
         EXPECT_EQ(f.Hero(0)->battlerWeapon->GetDamage(f.Foe(1)), 3);
         EXPECT_EQ(Attack(f), 3) << "no target, no attack bonus";
       }},
      {"IS_FROZEN",
       [](EffectFixture& f) {
         ArmWith(f, 0, bonus(T::IS_FROZEN));
         f.Foe(1)->battlerHealth->AddFreeze(1);
         EXPECT_EQ(f.Hero(0)->battlerWeapon->GetDamage(f.Foe(1)), 7) << "pending freeze counts";
         EXPECT_EQ(f.Hero(0)->battlerWeapon->GetDamage(f.Foe(0)), 3);
       }},
  };
  return cases;
}

TEST(EffectOngoing, DoubledOrDisabledDamageBonusesButAttackBonusesOnce) {
  EffectFixture f;
  ArmWith(f, 0, DamageUp(DamageBonus::TYPE::BLOCK));
  // This Rifle takes the place of the one before, so the hero's damage comes from its two effects
  // alone: 2 for the block and 4 for the burning target.
  f.Equip(f.Hero(0), EffectFixture::Weapon("Rifle", W::RANGED, 3, 5,
                                           {DamageUp(DamageBonus::TYPE::BLOCK),
                                            Make<AttackBonus>([](AttackBonus& e) { e.value = 4; })}));
  f.Hero(0)->battlerHealth->AddBlock(2);
  f.Foe(0)->battlerHealth->AddBurn(1);
  EXPECT_EQ(f.Hero(0)->battlerWeapon->GetDamage(f.Foe(0)), 3 + 2 + 4);
  // Doubling reaches the damage bonus, 2 becoming 4, and leaves the attack bonus at 4.
  f.Implant(f.Hero(0), Tag("ONGOING_DOUBLE"));
  EXPECT_EQ(f.Hero(0)->battlerWeapon->GetDamage(f.Foe(0)), 3 + 4 + 4);
  f.Implant(f.Hero(1), Tag("ONGOING_DOUBLE"));
  // Without a target the attack bonus drops out, leaving 3 + 4. A second doubling from hero 1
  // would make it 3 + 8.
  EXPECT_EQ(Attack(f, 0), 3 + 4) << "the holder's own tag only";
  f.Implant(f.Foe(2), Tag("ONGOING_DISABLED"));
  // Disabling removes the damage bonus even though the doubling tag is still there; the 4 that
  // remains is the attack bonus.
  EXPECT_EQ(f.Hero(0)->battlerWeapon->GetDamage(f.Foe(0)), 3 + 4) << "disabled wins over doubled";
  // The tag is looked for among living enemies at the time of the question, so this death brings
  // the doubled bonus back without any reset.
  f.Foe(2)->battlerHealth->ApplyDamage(100, nullptr, nullptr);
  EXPECT_EQ(f.Hero(0)->battlerWeapon->GetDamage(f.Foe(0)), 3 + 4 + 4) << "only while a living enemy has it";
}

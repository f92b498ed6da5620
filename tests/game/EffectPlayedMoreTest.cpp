// Played-card effects, second half, and the loot reward.
#include <gtest/gtest.h>

#include "Cards/Effects/DrawCards.h"
#include "Cards/Effects/GainEnergy.h"
#include "Cards/Effects/IncreaseDamage.h"
#include "Cards/Effects/IncreaseUses.h"
#include "Cards/Effects/Loot.h"
#include "Cards/Effects/Misc.h"
#include "Cards/Effects/Move.h"
#include "Cards/Effects/PlayXCards.h"
#include "Cards/Effects/Recharge.h"
#include "Cards/Effects/RestoreHealth.h"
#include "Cards/Effects/TargetAll.h"
#include "support/EffectFixture.h"

using effecttest::EffectFixture;
using effecttest::Make;
using C = CardData::COLOR;
using W = CardData::WEAPON_TYPE;

namespace {

// The record is static, so each call returns the same pointer and cases can compare a card's
// `cardData` with it. Its cost of 2 shows up in the cases about drawn costs.
const CardDataPtr& Costly() {
  static const CardDataPtr card = EffectFixture::Card("Costly", CardData::TYPE::STANDARD, C::NONE, 2);
  return card;
}
// The melee weapon of these tests: 3 damage, 2 charges and no colour.
const CardDataPtr& Axe() {
  static const CardDataPtr card = EffectFixture::Weapon("Axe", W::MELEE, 3, 2);
  return card;
}
// The same numbers as the Axe but ranged and blue, so a filter by kind or by colour hits one of
// the two.
const CardDataPtr& Gun() {
  static const CardDataPtr card = EffectFixture::Weapon("Gun", W::RANGED, 3, 2, {}, C::BLUE);
  return card;
}

// Counts by name and not by pointer, so it also finds records that come from the catalog; the
// comparison adds 1 or 0.
int CountNamed(const std::vector<CardDataPtr>& list, const std::string& name) {
  int count = 0;
  for (const auto& card : list) count += card->GetName() == name;
  return count;
}

}  // namespace

EFFECT_CASES(DrawCards) {
  using T = DrawCards::TYPE;
  static const auto effect = [](T type, int draws = 1) {
    return Make<DrawCards>([&](DrawCards& e) {
      e.type = type;
      e.totalDraws = draws;
    });
  };
  static const std::vector<effecttest::EffectCase> cases = {
      {"STANDARD",
       [](EffectFixture& f) {
         f.hand->AddRangeToDeck({Costly(), Costly(), Costly()});
         // Two of the three cards are drawn, so one has to remain in the pile.
         f.PlayEffect(effect(T::STANDARD, 2));
         EXPECT_EQ(f.HandSize(), 2);
         EXPECT_EQ(f.hand->deck.size(), 1u);
       }},
      {"SET_COST_ZERO",
       [](EffectFixture& f) {
         f.hand->AddRangeToDeck({Costly(), Costly()});
         // The first card drawn becomes free; the second keeps its stored 2.
         f.PlayEffect(effect(T::SET_COST_ZERO, 2));
         ASSERT_EQ(f.HandSize(), 2);
         EXPECT_EQ(f.HandCard(0)->cost, 0);
         EXPECT_EQ(f.HandCard(1)->cost, 2);
       }},
      {"MELEE_WEAPON",
       [](EffectFixture& f) {
         f.PlayEffect(effect(T::MELEE_WEAPON));
         EXPECT_EQ(f.HandSize(), 0) << "no weapon in the pile";
         // Two Axes are put in, so the count of 1 afterwards shows that one copy left the pile and
         // not every card of that name.
         f.hand->AddRangeToDeck({Costly(), Gun(), Axe(), Axe()});
         // Seven cards fill the hand; this draw ignores the limit and puts the weapon at index 7.
         // The pile goes from four to three.
         f.FillHand(7);
         f.PlayEffect(effect(T::MELEE_WEAPON));
         ASSERT_EQ(f.HandSize(), 8) << "into a full hand anyway";
         EXPECT_EQ(f.HandCard(7)->cardData, Axe());
         EXPECT_EQ(f.HandCard(7)->source, CardCore::SOURCE::DECK);
         EXPECT_EQ(CountNamed(f.hand->deck, "Axe"), 1);
         EXPECT_EQ(f.hand->deck.size(), 3u);
       }},
      {"RANGED_WEAPON",
       [](EffectFixture& f) {
         // The Axe lies in front of the Gun, so taking simply the first weapon would fail here.
         f.hand->AddRangeToDeck({Axe(), Gun()});
         f.PlayEffect(effect(T::RANGED_WEAPON));
         ASSERT_EQ(f.HandSize(), 1);
         EXPECT_EQ(f.HandCard(0)->cardData, Gun());
         EXPECT_EQ(CountNamed(f.hand->deck, "Gun"), 0);
       }},
      {"COPY_CARD",
       [](EffectFixture& f) {
         // Hand and pile are both empty, so there is nothing to draw and nothing to copy.
         f.PlayEffect(effect(T::COPY_CARD));
         EXPECT_EQ(f.HandSize(), 0) << "nothing copied from an empty hand";
         f.hand->AddToDeck(f.Catalog("Zap"));
         // The Zap is drawn first and then copied. The copy follows it in the hand and has source
         // OTHER, as it never was in the deck.
         f.PlayEffect(effect(T::COPY_CARD));
         ASSERT_EQ(f.HandSize(), 2);
         EXPECT_EQ(f.HandCard(1)->cardData->GetName(), "Zap");
         EXPECT_EQ(f.HandCard(1)->source, CardCore::SOURCE::OTHER);
       }},
      {"WEAPON_AND_BUFF",
       [](EffectFixture& f) {
         f.hand->AddRangeToDeck({Costly(), Axe()});
         // The weapon is searched for, past the Costly card, and gains 1 with the default of one
         // draw: 3 + 1 = 4.
         f.PlayEffect(effect(T::WEAPON_AND_BUFF));
         ASSERT_EQ(f.HandSize(), 1);
         EXPECT_EQ(f.HandCard(0)->damage, 4);
         // The pile holds just the Costly card now, so nothing is drawn and the hand stays at one
         // card.
         f.PlayEffect(effect(T::WEAPON_AND_BUFF));
         EXPECT_EQ(f.HandSize(), 1) << "no weapon left in the pile";
       }},
      {"BUFF_IF_WEAPONS",
       [](EffectFixture& f) {
         f.hand->AddRangeToDeck({Axe(), Costly()});
         // Both cards are drawn, but the buff lands on the weapon alone: the Axe goes from 3 to 5
         // and the other card stays at 0.
         f.PlayEffect(effect(T::BUFF_IF_WEAPONS, 2));
         ASSERT_EQ(f.HandSize(), 2);
         EXPECT_EQ(f.HandCard(0)->damage, 5);
         EXPECT_EQ(f.HandCard(1)->damage, 0);
       }},
      {"DRAW_TILL",
       [](EffectFixture& f) {
         f.hand->AddRangeToDeck({Costly(), Costly(), Costly(), Costly()});
         // Six cards are already more than the mark of 5, and the effect must neither draw nor
         // discard.
         f.FillHand(6);
         f.PlayEffect(effect(T::DRAW_TILL, 5));
         EXPECT_EQ(f.HandSize(), 6) << "already above the mark";
         // A second battle is needed because the first hand is above the mark. Here two cards
         // become five by three draws, with one card left over in the pile.
         EffectFixture g;
         g.hand->AddRangeToDeck({Costly(), Costly(), Costly(), Costly()});
         g.FillHand(2);
         g.PlayEffect(effect(T::DRAW_TILL, 5));
         EXPECT_EQ(g.HandSize(), 5);
       }},
  };
  return cases;
}

EFFECT_CASES(GainEnergy) {
  using T = GainEnergy::TYPE;
  static const auto effect = [](T type) {
    return Make<GainEnergy>([&](GainEnergy& e) {
      e.type = type;
      e.energy = 2;
    });
  };
  static const std::vector<effecttest::EffectCase> cases = {
      {"INSTANT",
       [](EffectFixture& f) {
         f.PlayEffect(effect(T::INSTANT));
         // A battle starts with 4 energy, so the 2 gained make 6.
         EXPECT_EQ(f.mana->energy, 6);
       }},
      {"UNDERLOAD",
       [](EffectFixture& f) {
         f.PlayEffect(effect(T::UNDERLOAD));
         // The energy is held back: still 4 now, and the 2 are added when the mana starts its next
         // turn.
         EXPECT_EQ(f.mana->energy, 4);
         f.mana->OnTurnStart();
         EXPECT_EQ(f.mana->energy, 6) << "at the next turn start";
       }},
      {"JUNK",
       [](EffectFixture& f) {
         f.AddToHand(f.Catalog("Junk"));
         f.AddToHand(f.Catalog("Junk"));
         f.FillHand(1);
         // The two Junk cards bring 4 to 6; the filler beside them must not add to it.
         f.PlayEffect(effect(T::JUNK));
         EXPECT_EQ(f.mana->energy, 6);
       }},
  };
  return cases;
}

EFFECT_CASES(IncreaseDamage) {
  using T = IncreaseDamage::TYPE;
  static const auto effect = [](T type, int damage = 2) {
    return Make<IncreaseDamage>([&](IncreaseDamage& e) {
      e.type = type;
      e.damage = damage;
    });
  };
  // Hero 0 holds the Sword (4 damage).
  static const auto armed = [](EffectFixture& f) { f.Equip(f.Hero(0), f.Catalog("Sword")); };
  static const std::vector<effecttest::EffectCase> cases = {
      {"STANDARD",
       [](EffectFixture& f) {
         armed(f);
         // The target's weapon rises from 4 to 7.
         f.PlayEffect(effect(T::STANDARD, 3), f.Hero(0));
         EXPECT_EQ(f.Damage(f.Hero(0)), 7);
         f.PlayEffect(effect(T::STANDARD, 3), f.Hero(1));  // no weapon: nothing
         EXPECT_FALSE(f.Armed(f.Hero(1)));
       }},
      {"DOUBLE",
       [](EffectFixture& f) {
         armed(f);
         // The extra 5 is a temporary buff. Doubling takes the weapon's own 4 to 8; with the buff
         // included it would be 18.
         f.Hero(0)->battlerWeapon->IncreaseAttackDamage(5, true);
         f.PlayEffect(effect(T::DOUBLE), f.Hero(0));
         EXPECT_EQ(f.Damage(f.Hero(0)), 8);
       }},
      {"TEMP",
       [](EffectFixture& f) {
         armed(f);
         // The weapon's own damage stays at 4 and the 3 are kept in `tempDamageBuff`, so the start
         // of the slot's turn can drop them without knowing the old damage.
         f.PlayEffect(effect(T::TEMP, 3), f.Hero(0));
         EXPECT_EQ(f.Damage(f.Hero(0)), 4);
         EXPECT_EQ(f.Hero(0)->battlerWeapon->tempDamageBuff, 3);
         f.Hero(0)->OnTurnStart();
         EXPECT_EQ(f.Hero(0)->battlerWeapon->GetDamage(nullptr), 4) << "gone at the slot's next turn";
       }},
      {"BUFF_HAND",
       [](EffectFixture& f) {
         f.AddToHand(Axe());
         f.FillHand(1);
         // The weapon in hand goes from 3 to 6; the filler is no weapon and stays at 0.
         f.PlayEffect(effect(T::BUFF_HAND, 3));
         EXPECT_EQ(f.HandCard(0)->damage, 6);
         EXPECT_EQ(f.HandCard(1)->damage, 0);
       }},
      {"CARDS_IN_HAND",
       [](EffectFixture& f) {
         armed(f);
         f.FillHand(2);
         f.PlayEffect(effect(T::CARDS_IN_HAND), f.Hero(0));
         EXPECT_EQ(f.Damage(f.Hero(0)), 7);
       }},
      {"BLOCK",
       [](EffectFixture& f) {
         armed(f);
         f.Hero(0)->battlerHealth->AddBlock(5);
         // The block is the amount added, 4 + 5 = 9, and not the damage field.
         f.PlayEffect(effect(T::BLOCK), f.Hero(0));
         EXPECT_EQ(f.Damage(f.Hero(0)), 9);
       }},
      {"RANDOM_IN_HAND",
       [](EffectFixture& f) {
         f.PlayEffect(effect(T::RANDOM_IN_HAND, 9));  // no weapon cards: nothing
         f.FillHand(2);
         f.AddToHand(Axe());
         // One weapon among three cards makes the random pick certain, so index 2 can be checked:
         // 3 + 2 = 5.
         f.PlayEffect(effect(T::RANDOM_IN_HAND, 9));
         EXPECT_EQ(f.HandCard(2)->damage, 5) << "2 whatever the damage field says";
       }},
      {"CARD_DRAWN_COST",
       [](EffectFixture& f) {
         armed(f);
         // The pile is empty, so no card is drawn and no cost can be added.
         f.PlayEffect(effect(T::CARD_DRAWN_COST), f.Hero(0));
         EXPECT_EQ(f.Damage(f.Hero(0)), 4) << "nothing drawn";
         f.hand->AddToDeck(Costly());
         // The drawn card should count with its stored 2, so no pending cost buff may be left: 4 +
         // 2 = 6.
         f.player->tempCostBuff = 0;
         f.PlayEffect(effect(T::CARD_DRAWN_COST), f.Hero(0));
         EXPECT_EQ(f.Damage(f.Hero(0)), 6);
       }},
      {"BUFF_HAND_COLORED",
       [](EffectFixture& f) {
         f.AddToHand(Axe());
         f.AddToHand(Gun());
         // A card needs a colour to gain the 2: the blue Gun reaches 5, the colourless Axe keeps
         // 3.
         f.PlayEffect(effect(T::BUFF_HAND_COLORED));
         EXPECT_EQ(f.HandCard(0)->damage, 3);
         EXPECT_EQ(f.HandCard(1)->damage, 5);
       }},
      {"BUFF_HAND_MELEE",
       [](EffectFixture& f) {
         f.AddToHand(Axe());
         f.AddToHand(Gun());
         // The same two cards as before, now told apart by kind, so the Axe is the one that gains.
         f.PlayEffect(effect(T::BUFF_HAND_MELEE));
         EXPECT_EQ(f.HandCard(0)->damage, 5);
         EXPECT_EQ(f.HandCard(1)->damage, 3);
       }},
      {"BUFF_HAND_RANGED",
       [](EffectFixture& f) {
         f.AddToHand(Axe());
         f.AddToHand(Gun());
         // The counterpart: the ranged Gun rises from 3 to 5 and the melee Axe stays.
         f.PlayEffect(effect(T::BUFF_HAND_RANGED));
         EXPECT_EQ(f.HandCard(0)->damage, 3);
         EXPECT_EQ(f.HandCard(1)->damage, 5);
       }},
  };
  return cases;
}

EFFECT_CASES(IncreaseUses) {
  static const std::vector<effecttest::EffectCase> cases = {
      {"",
       [](EffectFixture& f) {
         f.Equip(f.Hero(0), f.Catalog("Sword"));
         // Read beforehand, so the test does not depend on the number of uses the catalog gives
         // the Sword.
         const int before = f.Hero(0)->battlerWeapon->uses;
         f.PlayEffect(Make<IncreaseUses>([](IncreaseUses& e) { e.value = 2; }), f.Hero(0));
         EXPECT_EQ(f.Hero(0)->battlerWeapon->uses, before + 2);
       }},
  };
  return cases;
}

EFFECT_CASES(Misc) {
  using T = Misc::TYPE;
  static const auto effect = [](T type) { return Make<Misc>([&](Misc& e) { e.type = type; }); };
  static const std::vector<effecttest::EffectCase> cases = {
      {"EQUIP_WEAPON_FROM_DECK",
       [](EffectFixture& f) {
         // Without a weapon in the pile the hero must stay unarmed.
         f.PlayEffect(effect(T::EQUIP_WEAPON_FROM_DECK), f.Hero(0));
         EXPECT_FALSE(f.Armed(f.Hero(0))) << "no weapon in the pile";
         f.hand->AddRangeToDeck({Costly(), Axe()});
         f.PlayEffect(effect(T::EQUIP_WEAPON_FROM_DECK), f.Hero(0));
         ASSERT_TRUE(f.Armed(f.Hero(0)));
         EXPECT_EQ(f.Hero(0)->battlerWeapon->cardData, Axe());
         // Source OTHER marks the weapon as not belonging to the deck, although it was taken from
         // the pile.
         EXPECT_EQ(f.Hero(0)->battlerWeapon->source, CardCore::SOURCE::OTHER);
         EXPECT_EQ(f.hand->deck.size(), 1u);
         // Taking the weapon off must not put the Axe back, which the check on the pile confirms.
         f.Hero(0)->battlerWeapon->RemoveWeapon();
         EXPECT_EQ(CountNamed(f.hand->deck, "Axe"), 0) << "out of the pile for the rest of the battle";
       }},
      {"REMOVE_BURN",
       [](EffectFixture& f) {
         f.Hero(0)->battlerHealth->AddBurn(3);
         // All three stacks go at once, not one per play.
         f.PlayEffect(effect(T::REMOVE_BURN), f.Hero(0));
         EXPECT_EQ(f.Burn(f.Hero(0)), 0);
       }},
      {"PLAY_BLACK_JACK",
       [](EffectFixture& f) {
         f.FillHand(2);
         // Hand, energy and weapon are checked one after the other, as a play must change none of
         // them.
         f.PlayEffect(effect(T::PLAY_BLACK_JACK), f.Hero(0));
         EXPECT_EQ(f.HandSize(), 2) << "nothing when played";
         EXPECT_EQ(f.mana->energy, 4);
         EXPECT_FALSE(f.Armed(f.Hero(0)));
       }},
      {"EQUIP_RANDOM_MELEE",
       [](EffectFixture& f) {
         f.PlayEffect(effect(T::EQUIP_RANDOM_MELEE), f.Hero(0));
         ASSERT_TRUE(f.Armed(f.Hero(0)));
         // The weapon is a random one from the catalog, so its kind and source are all that can be
         // checked.
         EXPECT_EQ(f.Hero(0)->battlerWeapon->cardData->GetWeaponType(), W::MELEE);
         EXPECT_EQ(f.Hero(0)->battlerWeapon->source, CardCore::SOURCE::OTHER);
       }},
      {"EQUIP_RANDOM_RANGED",
       [](EffectFixture& f) {
         f.PlayEffect(effect(T::EQUIP_RANDOM_RANGED), f.Hero(1));
         ASSERT_TRUE(f.Armed(f.Hero(1)));
         EXPECT_EQ(f.Hero(1)->battlerWeapon->cardData->GetWeaponType(), W::RANGED);
       }},
      {"APPLY_BURN",
       [](EffectFixture& f) {
         f.PlayEffect(effect(T::APPLY_BURN), f.Foe(0));
         // The 2 stacks come without any value being set on the effect.
         EXPECT_EQ(f.Burn(f.Foe(0)), 2);
       }},
      {"LOCK_DRAW_CARD",
       [](EffectFixture& f) {
         f.PlayEffect(effect(T::LOCK_DRAW_CARD));
         // The flag is stored for later while `drawLocks` is still empty, so cards can be drawn
         // for the rest of this turn.
         EXPECT_TRUE(f.hand->lockDrawCardNextTurn);
         EXPECT_TRUE(f.hand->drawLocks.empty()) << "locked from the next turn on";
       }},
      {"EQUIP_RANDOM_CARD",
       [](EffectFixture& f) {
         f.FillHand(1);
         f.PlayEffect(effect(T::EQUIP_RANDOM_CARD), f.Hero(0));
         EXPECT_FALSE(f.Armed(f.Hero(0))) << "no weapon card in hand";
         CardCore* axe = f.AddToHand(Axe());
         // The buff sits on the card in hand, not on its record. The 7 = 3 + 4 on the hero shows
         // that the runtime values move along, where equipping from the record would give 3.
         axe->IncreaseDamage(4);
         f.PlayEffect(effect(T::EQUIP_RANDOM_CARD), f.Hero(0));
         ASSERT_TRUE(f.Armed(f.Hero(0)));
         EXPECT_EQ(f.Damage(f.Hero(0)), 7) << "the runtime card's values";
         // The card was a deck card in the hand and stays one when equipped, unlike the weapon
         // taken straight from the pile above.
         EXPECT_EQ(f.Hero(0)->battlerWeapon->source, CardCore::SOURCE::DECK);
         // The weapon has left the hand; the filler is what remains.
         EXPECT_EQ(f.HandSize(), 1);
       }},
      {"TRANSFORM_JUNK",
       [](EffectFixture& f) {
         f.FillHand(1);
         f.AddToHand(f.Catalog("Junk"));
         f.PlayEffect(effect(T::TRANSFORM_JUNK));
         // The hand keeps its size and order: the Junk at index 1 turns into another card and the
         // filler at index 0 is untouched.
         ASSERT_EQ(f.HandSize(), 2);
         EXPECT_EQ(f.HandCard(0)->cardData->GetName(), "Filler");
         EXPECT_NE(f.HandCard(1)->cardData->GetName(), "Junk") << "replaced at its place";
       }},
      {"TRANSFORM_LEFTMOST",
       [](EffectFixture& f) {
         f.FillHand(3);
         // The first two cards turn into weapons and the third stays, so the hand is changed in
         // place and not refilled.
         f.PlayEffect(effect(T::TRANSFORM_LEFTMOST));
         ASSERT_EQ(f.HandSize(), 3);
         EXPECT_EQ(f.HandCard(0)->cardData->GetCardType(), CardData::TYPE::WEAPON);
         EXPECT_EQ(f.HandCard(1)->cardData->GetCardType(), CardData::TYPE::WEAPON);
         EXPECT_EQ(f.HandCard(2)->cardData->GetName(), "Filler");
       }},
  };
  return cases;
}

EFFECT_CASES(Move) {
  static const std::vector<effecttest::EffectCase> cases = {
      {"TOP",
       [](EffectFixture& f) {
         f.PlayEffect(Make<Move>([](Move& e) { e.type = Move::TYPE::TOP; }), f.Hero(2));
         // Hero(2) still means the same fighter after the move, not whoever stands in slot 2, so
         // its new slot is read with IndexOf.
         EXPECT_EQ(f.player->IndexOf(*f.Hero(2)), 0);
         // The fighter that was on top moves down by one instead of trading places with slot 2.
         EXPECT_EQ(f.player->IndexOf(*f.Hero(0)), 1);
         f.PlayEffect(Make<Move>([](Move& e) { e.type = Move::TYPE::TOP; }), f.Foe(1));
         EXPECT_EQ(f.enemies->IndexOf(*f.Foe(1)), 0) << "an enemy moves on its own side";
       }},
      {"BOTTOM",
       [](EffectFixture& f) {
         f.PlayEffect(Make<Move>([](Move& e) { e.type = Move::TYPE::BOTTOM; }), f.Foe(0));
         // The last of three slots is index 2.
         EXPECT_EQ(f.enemies->IndexOf(*f.Foe(0)), 2);
         // The move of an enemy is also counted in the player's `movedThisTurn`, the counter on
         // the crew's side.
         EXPECT_GT(f.player->movedThisTurn, 0);
       }},
  };
  return cases;
}

EFFECT_CASES(PlayXCards) {
  using T = PlayXCards::TYPE;
  // Hero 0 carries the effect for the third card; four cards are played and `check` looks after
  // the second, third and fourth.
  static const auto run = [](EffectFixture& f, T type, const std::function<int()>& read) {
    // Returns how much the third card changed the value that `read` gives. The carrier must have
    // its implant before any card is played, since the effect counts the cards of the turn.
    f.Implant(f.Hero(0), Make<PlayXCards>([&](PlayXCards& e) {
                e.type = type;
                e.requiredCards = 3;
                e.value = 2;
              }));
    f.PlayFillers(2);
    // Read after two cards, so that an effect firing too early would be missing from the
    // difference. Playing fillers must not move the value by itself, or the expected 2 would be
    // off.
    const int before = read();
    f.PlayFillers(1);
    const int third = read();
    f.PlayFillers(1);
    // The fourth card must add nothing: the effect fires on the third card, not from the third
    // card on.
    EXPECT_EQ(read(), third) << "only the third card of the turn";
    return third - before;
  };
  static const std::vector<effecttest::EffectCase> cases = {
      {"DRAW_CARD",
       [](EffectFixture& f) {
         // Four cards lie in the pile, so the draw of two cannot fall short.
         f.hand->AddRangeToDeck({Costly(), Costly(), Costly(), Costly()});
         EXPECT_EQ(run(f, T::DRAW_CARD, [&] { return f.HandSize(); }), 2);
       }},
      {"GAIN_ENERGY",
       [](EffectFixture& f) { EXPECT_EQ(run(f, T::GAIN_ENERGY, [&] { return f.mana->energy; }), 2); }},
      {"RECHARGE",
       [](EffectFixture& f) {
         // There must be a weapon before the cards are played, or the charges would have nowhere
         // to go.
         f.Equip(f.Hero(0), f.Catalog("Sword"));
         EXPECT_EQ(run(f, T::RECHARGE, [&] { return f.Charges(f.Hero(0)); }), 2);
       }},
      {"GAIN_BLOCK",
       [](EffectFixture& f) {
         EXPECT_EQ(run(f, T::GAIN_BLOCK, [&] { return f.Block(f.Hero(0)); }), 2);
         EXPECT_EQ(f.Block(f.Hero(1)), 0) << "the carrier only";
       }},
  };
  return cases;
}

EFFECT_CASES(Recharge) {
  using T = Recharge::TYPE;
  static const auto effect = [](T type) {
    return Make<Recharge>([&](Recharge& e) {
      e.type = type;
      e.charges = 2;
    });
  };
  static const std::vector<effecttest::EffectCase> cases = {
      {"RECHARGE",
       [](EffectFixture& f) {
         // The Sword comes with 2 charges, so 2 more make 4.
         f.Equip(f.Hero(0), f.Catalog("Sword"));
         f.PlayEffect(effect(T::RECHARGE), f.Hero(0));
         EXPECT_EQ(f.Charges(f.Hero(0)), 4);
       }},
      {"DESTORY",
       [](EffectFixture& f) {
         f.Equip(f.Hero(0), f.Catalog("Sword"));
         // The weapon is taken away altogether, whatever charges it had; the `charges` value has
         // no part in it.
         f.PlayEffect(effect(T::DESTORY), f.Hero(0));
         EXPECT_FALSE(f.Armed(f.Hero(0)));
       }},
      {"HAND",
       [](EffectFixture& f) {
         f.AddToHand(Axe());
         f.FillHand(1);
         // The Axe in hand goes from 2 charges to 4; a card that is no weapon keeps 0.
         f.PlayEffect(effect(T::HAND));
         EXPECT_EQ(f.HandCard(0)->charges, 4);
         EXPECT_EQ(f.HandCard(1)->charges, 0);
       }},
  };
  return cases;
}

EFFECT_CASES(RestoreHealth) {
  using T = RestoreHealth::TYPE;
  static const auto effect = [](T type) {
    return Make<RestoreHealth>([&](RestoreHealth& e) {
      e.type = type;
      e.health = 5;
    });
  };
  static const std::vector<effecttest::EffectCase> cases = {
      {"HEAL_ONE",
       [](EffectFixture& f) {
         // Both heroes fall from 20 to 12, and healing the target gives 12 + 5 = 17. The second
         // hero shows that the healing does not spread.
         f.Hero(0)->battlerHealth->ApplyDamage(8, nullptr, nullptr);
         f.Hero(1)->battlerHealth->ApplyDamage(8, nullptr, nullptr);
         f.PlayEffect(effect(T::HEAL_ONE), f.Hero(0));
         EXPECT_EQ(f.Health(f.Hero(0)), 17);
         EXPECT_EQ(f.Health(f.Hero(1)), 12);
       }},
      {"HEAL_ALL",
       [](EffectFixture& f) {
         // 18 + 5 would be 23 and is capped at 20.
         f.Hero(0)->battlerHealth->ApplyDamage(2, nullptr, nullptr);
         // 30 damage is more than the hero's 20 health. The death is settled before the healing
         // card is played, so the hero is already dead when it comes.
         f.Hero(1)->battlerHealth->ApplyDamage(30, nullptr, nullptr);
         f.Settle();
         f.PlayEffect(effect(T::HEAL_ALL));
         EXPECT_EQ(f.Health(f.Hero(0)), 20) << "never above the maximum";
         EXPECT_EQ(f.Health(f.Hero(1)), 0) << "the dead stay dead";
       }},
  };
  return cases;
}

EFFECT_CASES(TargetAll) {
  using T = TargetAll::TYPE;
  static const auto effect = [](T type) {
    // One setup serves all types: the value is damage, stacks, charges or a number of heroes
    // depending on the type, and the Axe matters to EQUIP_ALL and EQUIP_RANDOM.
    return Make<TargetAll>([&](TargetAll& e) {
      e.type = type;
      e.value = 2;
      e.weapon = Axe();
    });
  };
  static const std::vector<effecttest::EffectCase> cases = {
      {"DAMAGE",
       [](EffectFixture& f) {
         f.PlayEffect(effect(T::DAMAGE));
         // Both sides are hit, the crew included: heroes go from 20 to 18 and enemies from 30 to
         // 28.
         for (int i = 0; i < 3; ++i) {
           EXPECT_EQ(f.Health(f.Hero(i)), 18);
           EXPECT_EQ(f.Health(f.Foe(i)), 28);
         }
       }},
      {"BURN",
       [](EffectFixture& f) {
         f.PlayEffect(effect(T::BURN));
         EXPECT_EQ(f.Burn(f.Hero(2)), 2);
         EXPECT_EQ(f.Burn(f.Foe(1)), 2);
       }},
      {"BOOST_CREW_DAMAGE",
       [](EffectFixture& f) {
         // Both sides hold the same Axe, so the difference afterwards, 5 against 3, comes from the
         // side alone.
         f.Equip(f.Hero(0), Axe());
         f.Equip(f.Foe(0), Axe());
         f.PlayEffect(effect(T::BOOST_CREW_DAMAGE));
         EXPECT_EQ(f.Damage(f.Hero(0)), 5);
         EXPECT_EQ(f.Damage(f.Foe(0)), 3);
       }},
      {"BOOST_ALL_DAMAGE",
       [](EffectFixture& f) {
         f.Equip(f.Hero(0), Axe());
         f.Equip(f.Foe(0), Axe());
         // The same setup as for the crew, but now both weapons must reach 3 + 2 = 5.
         f.PlayEffect(effect(T::BOOST_ALL_DAMAGE));
         EXPECT_EQ(f.Damage(f.Hero(0)), 5);
         EXPECT_EQ(f.Damage(f.Foe(0)), 5);
       }},
      {"RECHARGE_CREW",
       [](EffectFixture& f) {
         f.Equip(f.Hero(1), Axe());
         f.PlayEffect(effect(T::RECHARGE_CREW));
         // The armed hero's Axe goes from 2 charges to 4; an unarmed one is passed over and gets
         // no weapon from it.
         EXPECT_EQ(f.Charges(f.Hero(1)), 4);
         EXPECT_FALSE(f.Armed(f.Hero(0)));
       }},
      {"EQUIP_ALL",
       [](EffectFixture& f) {
         f.PlayEffect(effect(T::EQUIP_ALL));
         // Each hero gets the Axe while the enemies stay unarmed.
         for (int i = 0; i < 3; ++i) EXPECT_EQ(f.Hero(i)->battlerWeapon->cardData, Axe());
         EXPECT_FALSE(f.Armed(f.Foe(0)));
       }},
      {"EQUIP_RANDOM",
       [](EffectFixture& f) {
         f.PlayEffect(effect(T::EQUIP_RANDOM));
         // Here the value is the number of heroes to arm. Counting instead of naming them allows
         // for the random choice, and a hero picked twice would leave the count at 1.
         int armed = 0;
         for (int i = 0; i < 3; ++i) armed += f.Armed(f.Hero(i));
         EXPECT_EQ(armed, 2);
       }},
  };
  return cases;
}

EFFECT_CASES(Loot) {
  static const std::vector<effecttest::EffectCase> cases = {
      {"",
       [](EffectFixture& f) {
         const auto loot = Make<Loot>([](Loot&) {});
         f.PlayEffect(loot);
         // Playing the card gives nothing yet; it opens the chooser and the reward follows from
         // the choice.
         ASSERT_TRUE(f.chooser->IsOpen());
         EXPECT_EQ(f.chooser->mode, CardChooser::MODE::REWARD);
         EXPECT_EQ(f.chooser->cards.size(), 3u);
         // Loot must not offer itself as a reward.
         EXPECT_EQ(CountNamed(f.chooser->cards, "Loot"), 0);
         // Take the first item that is not a coin: it enters the hand, made in the battle.
         int slot = 0;
         while (f.chooser->cards[static_cast<size_t>(slot)]->GetName() == "Coin") ++slot;
         // The name is copied before the choice, because the chooser closes with it and its list
         // should not be relied on afterwards.
         const std::string name = f.chooser->cards[static_cast<size_t>(slot)]->GetName();
         f.chooser->Choose(slot);
         EXPECT_FALSE(f.chooser->IsOpen());
         ASSERT_EQ(f.HandSize(), 1);
         EXPECT_EQ(f.HandCard(0)->cardData->GetName(), name);
         EXPECT_EQ(f.HandCard(0)->source, CardCore::SOURCE::OTHER);
         // The coin gives a coin and no card.
         f.PlayEffect(loot);
         const int coin =
             static_cast<int>(std::find_if(f.chooser->cards.begin(), f.chooser->cards.end(),
                                           [](const CardDataPtr& c) { return c->GetName() == "Coin"; }) -
                              f.chooser->cards.begin());
         // If no coin is offered, find_if returns the end and the index is 3, so this stops the
         // test before Choose gets a slot outside the list.
         ASSERT_LT(coin, 3) << "the small catalog has three items, the coin among them";
         f.chooser->Choose(coin);
         EXPECT_EQ(f.save.settings.coins, 1);
         // The one card is the item from the first choice, so the coin added none.
         EXPECT_EQ(f.HandSize(), 1);
         // A quest run never offers the coin.
         f.save.settings.mode = "quest";
         f.PlayEffect(loot);
         EXPECT_EQ(CountNamed(f.chooser->cards, "Coin"), 0);
         // Two items are left of three: the coin's place is not filled with another item.
         EXPECT_EQ(f.chooser->cards.size(), 2u);
       }},
  };
  return cases;
}

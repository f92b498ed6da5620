// Played-card effects, first half: each enumeration value against a small battle.
#include <gtest/gtest.h>

#include "Cards/Effects/AddCard.h"
#include "Cards/Effects/Block.h"
#include "Cards/Effects/CardsPlayed.h"
#include "Cards/Effects/ChangeColor.h"
#include "Cards/Effects/Combo.h"
#include "Cards/Effects/Damage.h"
#include "Cards/Effects/DestroyWeapon.h"
#include "Cards/Effects/Discard.h"
#include "Cards/Effects/Discover.h"
#include "Cards/Effects/DoubleValue.h"
#include "UI/Display.h"
#include "support/EffectFixture.h"

using effecttest::EffectFixture;
using effecttest::Make;
using C = CardData::COLOR;
using W = CardData::WEAPON_TYPE;

namespace {

// Builds the AddCard effect the cases below play. Pass a null card for locations that choose their
// own card, such as RANDOM_COLOR or CLONE_WEAPON; the colour argument matters to RANDOM_COLOR,
// which filters by it.
std::shared_ptr<const AddCard> Adding(AddCard::LOCATION location, CardDataPtr card, int total,
                                      C color = C::NONE) {
  return Make<AddCard>([&](AddCard& e) {
    e.location = location;
    e.cardToAdd = std::move(card);
    e.total = total;
    e.color = color;
  });
}

int CountNamed(EffectFixture& f, const std::string& name) {
  int count = 0;
  // The comparison yields a bool, which adds 1 for a match and 0 otherwise. The name comes from
  // the card's record, so a recoloured or cheaper card still counts.
  for (CardCore* card : f.hand->GetHandCopy()) count += card->cardData->GetName() == name;
  return count;
}

}  // namespace

// The table pairs an enumerator's name with a script that plays the effect and checks the battle
// afterwards. The expected numbers assume an untouched fixture for each script: empty hand, empty
// pile, heroes at 20 health and foes at 30.
EFFECT_CASES(AddCard) {
  using L = AddCard::LOCATION;
  static const std::vector<effecttest::EffectCase> cases = {
      {"HAND",
       [](EffectFixture& f) {
         // The record is red on purpose: played as blue, the effect must yield blue copies, so a
         // copy that kept its record's colour would fail the check.
         const CardDataPtr copy = EffectFixture::Card("Copy", CardData::TYPE::STANDARD, C::RED);
         f.PlayEffect(Adding(L::HAND, copy, 2), nullptr, C::BLUE);
         ASSERT_EQ(f.HandSize(), 2);
         EXPECT_EQ(f.HandCard(0)->color, C::BLUE) << "copies take the played card's colour";
         EXPECT_EQ(f.HandCard(1)->source, CardCore::SOURCE::OTHER);
         // From a colourless card the copies are colourless; a copy that does not fit is skipped.
         f.FillHand(4);
         // Two copies plus four fillers make six cards, so of the three copies asked for one fits
         // and the hand stops at seven. That copy sits at index 6.
         f.PlayEffect(Adding(L::HAND, copy, 3));
         EXPECT_EQ(f.HandSize(), 7);
         EXPECT_EQ(f.HandCard(6)->color, C::NONE);
       }},
      {"DECK",
       [](EffectFixture& f) {
         // The hand check below matters as much as the pile check: cards sent to the deck must not
         // pass through the hand.
         f.PlayEffect(Adding(L::DECK, f.Catalog("Junk"), 3));
         ASSERT_EQ(f.hand->deck.size(), 3u);
         EXPECT_EQ(f.hand->deck.back()->GetName(), "Junk");
         EXPECT_EQ(f.HandSize(), 0);
       }},
      {"RANDOM_COLOR",
       [](EffectFixture& f) {
         // The catalog holds one yellow record: never more cards than candidates.
         f.PlayEffect(Adding(L::RANDOM_COLOR, nullptr, 3, C::YELLOW));
         ASSERT_EQ(f.HandSize(), 1);
         EXPECT_EQ(f.HandCard(0)->cardData->GetName(), "Spark");
         EXPECT_EQ(f.HandCard(0)->source, CardCore::SOURCE::OTHER);
       }},
      {"CLONE_WEAPON",
       [](EffectFixture& f) {
         // The target is the hero whose weapon is cloned. He is still unarmed here, so this play
         // must leave the hand empty.
         f.PlayEffect(Adding(L::CLONE_WEAPON, nullptr, 1), f.Hero(0));
         EXPECT_EQ(f.HandSize(), 0) << "no weapon, nothing to clone";
         f.Equip(f.Hero(0), f.Catalog("Sword"));
         // The hand is filled to its limit of seven first, because only then does an eighth card
         // prove that the clone ignores the limit.
         f.FillHand(7);
         f.PlayEffect(Adding(L::CLONE_WEAPON, nullptr, 1), f.Hero(0));
         ASSERT_EQ(f.HandSize(), 8) << "forced past the hand limit";
         EXPECT_EQ(f.HandCard(7)->cardData->GetName(), "Sword");
       }},
      {"RANDOM_ALL_COLORS",
       [](EffectFixture& f) {
         f.PlayEffect(Adding(L::RANDOM_ALL_COLORS, nullptr, 4));
         ASSERT_EQ(f.HandSize(), 4);
         // The picks are random, so the check is on what they must share: a record with a real
         // colour. It reads the record's colour, not the colour of the card in hand.
         for (CardCore* card : f.hand->GetHandCopy()) EXPECT_NE(card->cardData->GetColor(), C::NONE);
       }},
  };
  return cases;
}

EFFECT_CASES(Block) {
  using T = Block::TYPE;
  // Static storage lets the case lambdas, which capture nothing, call this helper. As an ordinary
  // local it would need a capture, and the same holds for the helpers in the tables below.
  static const auto block = [](T type, int value) {
    return Make<Block>([&](Block& e) {
      e.type = type;
      e.block = value;
    });
  };
  static const std::vector<effecttest::EffectCase> cases = {
      {"SINGLE",
       [](EffectFixture& f) {
         // Aiming at hero 1 rather than the first hero shows that the target is honoured and not a
         // default.
         f.PlayEffect(block(T::SINGLE, 3), f.Hero(1));
         EXPECT_EQ(f.Block(f.Hero(1)), 3);
         EXPECT_EQ(f.Block(f.Hero(0)), 0);
         // Nothing is checked after this play; it passes if a play without a target simply
         // returns.
         f.PlayEffect(block(T::SINGLE, 3), nullptr);  // no target: nothing
       }},
      {"ALL",
       [](EffectFixture& f) {
         f.PlayEffect(block(T::ALL, 2));
         for (int i = 0; i < 3; ++i) EXPECT_EQ(f.Block(f.Hero(i)), 2);
         EXPECT_EQ(f.Block(f.Foe(0)), 0);
       }},
      {"ON_TURN_START",
       [](EffectFixture& f) {
         f.PlayEffect(block(T::ON_TURN_START, 4), f.Hero(0));
         EXPECT_EQ(f.Block(f.Hero(0)), 0) << "nothing when played";
         // Playing the effect gives no block, so it has to be attached to the hero before the turn
         // start can trigger it. The 4 block below therefore comes from the implant alone.
         f.Implant(f.Hero(0), block(T::ON_TURN_START, 4));
         f.Hero(0)->OnTurnStart();
         EXPECT_EQ(f.Block(f.Hero(0)), 4);
         // On the equipped weapon it works the same.
         f.Equip(f.Hero(1), EffectFixture::Weapon("Shield", W::MELEE, 1, 2, {block(T::ON_TURN_START, 2)}));
         f.Hero(1)->OnTurnStart();
         EXPECT_EQ(f.Block(f.Hero(1)), 2);
       }},
      {"TOTAL_CARDS_PLAYED",
       [](EffectFixture& f) {
         // The 9 is a decoy: this type takes its amount from the cards played this turn, so a 9
         // showing up in the result would mean the field was used.
         f.PlayEffect(block(T::TOTAL_CARDS_PLAYED, 9), f.Hero(0));
         EXPECT_EQ(f.Block(f.Hero(0)), 0) << "the first card of the turn counts nothing, not itself";
         f.PlayFillers(1);
         f.PlayEffect(block(T::TOTAL_CARDS_PLAYED, 9), f.Hero(0));
         // The first play added 0 block, so the 2 comes wholly from the second play, which counts
         // two earlier cards and leaves itself out.
         EXPECT_EQ(f.Block(f.Hero(0)), 2) << "the filler and the first block card";
       }},
      {"CARDS_IN_HAND",
       [](EffectFixture& f) {
         f.PlayEffect(block(T::CARDS_IN_HAND, 9), f.Hero(0));
         // With nothing else in the hand the result is 1, so the card being played counts itself
         // here, unlike in TOTAL_CARDS_PLAYED. Below, three fillers plus the card give 4.
         EXPECT_EQ(f.Block(f.Hero(0)), 1);
         f.FillHand(3);
         // A different hero is used so that the 1 block from the first play does not add to this
         // result.
         f.PlayEffect(block(T::CARDS_IN_HAND, 9), f.Hero(1));
         EXPECT_EQ(f.Block(f.Hero(1)), 4);
       }},
      {"WEAPON_EQUIPPED",
       [](EffectFixture& f) {
         f.Equip(f.Hero(1), f.Catalog("Sword"));
         // No target is given: the effect looks through the heroes itself and gives block to the
         // armed one, here hero 1.
         f.PlayEffect(block(T::WEAPON_EQUIPPED, 3));
         EXPECT_EQ(f.Block(f.Hero(0)), 0);
         EXPECT_EQ(f.Block(f.Hero(1)), 3);
         EXPECT_EQ(f.Block(f.Hero(2)), 0);
       }},
  };
  return cases;
}

EFFECT_CASES(CardsPlayed) {
  using T = CardsPlayed::TYPE;
  // The value of 2 is the gain per card played earlier in the turn. The expected results below are
  // that count times 2, without the effect's own card.
  static const auto effect = [](T type) {
    return Make<CardsPlayed>([&](CardsPlayed& e) {
      e.type = type;
      e.value = 2;
    });
  };
  static const std::vector<effecttest::EffectCase> cases = {
      {"DAMAGE",
       [](EffectFixture& f) {
         f.Equip(f.Hero(0), f.Catalog("Sword"));
         f.PlayFillers(3);
         f.PlayEffect(effect(T::DAMAGE), f.Hero(0));
         // The Sword's own 4 damage plus three fillers at 2 each makes 10. The temporary buff must
         // stay 0, since the gain belongs to the weapon's lasting damage.
         EXPECT_EQ(f.Damage(f.Hero(0)), 4 + 6);
         EXPECT_EQ(f.Hero(0)->battlerWeapon->tempDamageBuff, 0) << "permanent";
       }},
      {"BLOCK",
       [](EffectFixture& f) {
         f.PlayFillers(2);
         f.PlayEffect(effect(T::BLOCK), f.Hero(0));
         EXPECT_EQ(f.Block(f.Hero(0)), 4);
       }},
      {"HEAL",
       [](EffectFixture& f) {
         // The hero is hurt first so that the healing has room to show: 20 - 10 = 10, then three
         // fillers at 2 each bring him to 16, still under his starting health.
         f.Hero(0)->battlerHealth->ApplyDamage(10, nullptr, nullptr);
         f.PlayFillers(3);
         f.PlayEffect(effect(T::HEAL), f.Hero(0));
         EXPECT_EQ(f.Health(f.Hero(0)), 16);
       }},
  };
  return cases;
}

EFFECT_CASES(ChangeColor) {
  using T = ChangeColor::TYPE;
  static const auto effect = [](T type) { return Make<ChangeColor>([&](ChangeColor& e) { e.type = type; }); };
  // Adds one red, one green and one colourless card in that order. The RANDOM case compares by
  // hand index, so changing the order here breaks it.
  static const auto fill = [](EffectFixture& f) {
    f.FillHand(1, C::RED);
    f.FillHand(1, C::GREEN);
    f.FillHand(1, C::NONE);
  };
  static const std::vector<effecttest::EffectCase> cases = {
      {"ALL_BLUE",
       [](EffectFixture& f) {
         fill(f);
         f.PlayEffect(effect(T::ALL_BLUE));
         // No card starts blue, so each of the three has to change for this to pass.
         for (CardCore* card : f.hand->GetHandCopy()) EXPECT_EQ(card->color, C::BLUE);
       }},
      {"ALL_RED",
       [](EffectFixture& f) {
         fill(f);
         f.PlayEffect(effect(T::ALL_RED));
         for (CardCore* card : f.hand->GetHandCopy()) EXPECT_EQ(card->color, C::RED);
       }},
      {"RANDOM",
       [](EffectFixture& f) {
         fill(f);
         f.PlayEffect(effect(T::RANDOM));
         // The new colour is random, so each card is compared with the colour it had at the start.
         // The colourless card must gain a colour too.
         EXPECT_NE(f.HandCard(0)->color, C::RED) << "always a new colour";
         EXPECT_NE(f.HandCard(1)->color, C::GREEN);
         EXPECT_NE(f.HandCard(2)->color, C::NONE);
       }},
  };
  return cases;
}

EFFECT_CASES(Combo) {
  using T = Combo::TYPE;
  // Red is the colour the DRAW type counts. It is separate from the colour the combo card itself
  // is played in, which the cases vary through PlayEffect.
  static const auto effect = [](T type) {
    return Make<Combo>([&](Combo& e) {
      e.type = type;
      e.color = C::RED;
    });
  };
  static const std::vector<effecttest::EffectCase> cases = {
      {"DRAW",
       [](EffectFixture& f) {
         // The pile is stocked before the first play. With an empty pile nothing could be drawn,
         // and the zero check would pass whatever the effect did.
         f.hand->AddRangeToDeck({f.Catalog("Zap"), f.Catalog("Zap")});
         f.PlayEffect(effect(T::DRAW), nullptr, C::RED);
         EXPECT_EQ(f.HandSize(), 0) << "the card being played never counts";
         f.PlayFillers(1, C::BLUE);
         // Played as blue after a blue filler, so the one red card this turn is the first combo
         // card. That gives one draw, though the pile holds two.
         f.PlayEffect(effect(T::DRAW), nullptr, C::BLUE);
         EXPECT_EQ(f.HandSize(), 1) << "the red combo card played earlier counts";
       }},
      {"JUNK_DRAW",
       [](EffectFixture& f) {
         f.hand->AddRangeToDeck({f.Catalog("Zap"), f.Catalog("Zap")});
         f.PlayEffect(effect(T::JUNK_DRAW));
         EXPECT_EQ(f.HandSize(), 0);
         // The Junk card has to be played, not just held: the count is of cards played this turn.
         // One Junk gives one draw.
         f.Play(f.AddToHand(f.Catalog("Junk"), CardCore::SOURCE::OTHER));
         f.PlayEffect(effect(T::JUNK_DRAW));
         EXPECT_EQ(f.HandSize(), 1);
       }},
  };
  return cases;
}

EFFECT_CASES(Damage) {
  using T = Damage::TARGET;
  // Every case deals 5, so a hit leaves a hero at 15 (20 - 5) and a foe at 25 (30 - 5). An
  // untouched battler keeps 20 or 30.
  static const auto effect = [](T target) {
    return Make<Damage>([&](Damage& e) {
      e.target = target;
      e.damage = 5;
    });
  };
  static const std::vector<effecttest::EffectCase> cases = {
      {"SINGLE",
       [](EffectFixture& f) {
         f.PlayEffect(effect(T::SINGLE), f.Foe(1));
         EXPECT_EQ(f.Health(f.Foe(1)), 25);
         EXPECT_EQ(f.Health(f.Foe(0)), 30);
       }},
      {"ALL",
       [](EffectFixture& f) {
         f.PlayEffect(effect(T::ALL));
         for (int i = 0; i < 3; ++i) {
           EXPECT_EQ(f.Health(f.Hero(i)), 15) << "the player's own heroes are hit too";
           EXPECT_EQ(f.Health(f.Foe(i)), 25);
         }
       }},
      {"RANDOM",
       [](EffectFixture& f) {
         f.PlayEffect(effect(T::RANDOM));
         int hit = 0;
         // Counts battlers on either side that took exactly one hit. A battler struck twice would
         // lose 10 and not be counted, so a total of 3 means three different targets.
         for (int i = 0; i < 3; ++i) hit += (f.Health(f.Hero(i)) == 15) + (f.Health(f.Foe(i)) == 25);
         EXPECT_EQ(hit, 3);
       }},
      {"NO_BLOCK",
       [](EffectFixture& f) {
         // One blocked battler on each side shows that the filter applies to heroes and foes
         // alike. They are skipped entirely: health is unchanged and the 1 block is not used up.
         f.Hero(0)->battlerHealth->AddBlock(1);
         f.Foe(2)->battlerHealth->AddBlock(1);
         f.PlayEffect(effect(T::NO_BLOCK));
         EXPECT_EQ(f.Health(f.Hero(0)), 20);
         EXPECT_EQ(f.Block(f.Hero(0)), 1);
         EXPECT_EQ(f.Health(f.Foe(2)), 30);
         EXPECT_EQ(f.Health(f.Hero(1)), 15);
         EXPECT_EQ(f.Health(f.Foe(0)), 25);
       }},
  };
  return cases;
}

EFFECT_CASES(DestroyWeapon) {
  static const std::vector<effecttest::EffectCase> cases = {
      {"DAMAGE_ALL",
       [](EffectFixture& f) {
         // No field needs setting, so the lambda is empty. The same effect object is played twice,
         // first without and then with a weapon.
         const auto effect = Make<DestroyWeapon>([](DestroyWeapon&) {});
         f.PlayEffect(effect, f.Hero(0));
         EXPECT_EQ(f.Health(f.Foe(0)), 30) << "no weapon, nothing";
         f.Equip(f.Hero(0), f.Catalog("Sword"));
         // The flag makes these 2 points temporary. The weapon then strikes for 4 + 2 = 6, taking
         // each foe from 30 to 24; counting lasting damage alone would leave 26.
         f.Hero(0)->battlerWeapon->IncreaseAttackDamage(2, true);
         f.PlayEffect(effect, f.Hero(0));
         for (int i = 0; i < 3; ++i) EXPECT_EQ(f.Health(f.Foe(i)), 24) << "damage with its temporary part";
         EXPECT_EQ(f.Health(f.Hero(1)), 20) << "enemies only";
         EXPECT_FALSE(f.Armed(f.Hero(0)));
       }},
  };
  return cases;
}

EFFECT_CASES(Discard) {
  using T = Discard::TYPE;
  // The count defaults to 0 because only DEFAULT uses it here; the other types discard by what a
  // card is, however many match.
  static const auto effect = [](T type, int n = 0) {
    return Make<Discard>([&](Discard& e) {
      e.type = type;
      e.discard = n;
    });
  };
  static const std::vector<effecttest::EffectCase> cases = {
      {"DEFAULT",
       [](EffectFixture& f) {
         f.PlayEffect(effect(T::DEFAULT, 2));  // an empty hand: nothing
         f.FillHand(3);
         f.PlayEffect(effect(T::DEFAULT, 2));
         EXPECT_EQ(f.HandSize(), 1);
         // The counter covers both plays, so 2 also shows that the play on an empty hand added
         // nothing.
         EXPECT_EQ(f.hand->discardedThisTurn, 2);
         EXPECT_EQ(f.hand->deck.size(), 2u) << "deck cards go back to the pile";
       }},
      {"COLORLESS",
       [](EffectFixture& f) {
         f.FillHand(2, C::NONE);
         f.FillHand(1, C::RED);
         f.PlayEffect(effect(T::COLORLESS));
         ASSERT_EQ(f.HandSize(), 1);
         EXPECT_EQ(f.HandCard(0)->color, C::RED);
       }},
      {"RANGED_WEAPONS",
       [](EffectFixture& f) {
         f.AddToHand(f.Catalog("IonGun"));
         f.AddToHand(f.Catalog("Sword"));
         // The filler is no weapon and must survive together with the Sword, which is why two
         // cards are left.
         f.FillHand(1);
         f.PlayEffect(effect(T::RANGED_WEAPONS));
         EXPECT_EQ(f.HandSize(), 2);
         EXPECT_EQ(CountNamed(f, "IonGun"), 0);
       }},
      {"MELEE_WEAPONS",
       [](EffectFixture& f) {
         f.AddToHand(f.Catalog("IonGun"));
         f.AddToHand(f.Catalog("Sword"));
         f.AddToHand(f.Catalog("Wrench"));
         // Two melee weapons are held so that the case proves all matches go, not just the first
         // one found.
         f.PlayEffect(effect(T::MELEE_WEAPONS));
         ASSERT_EQ(f.HandSize(), 1);
         EXPECT_EQ(f.HandCard(0)->cardData->GetName(), "IonGun");
       }},
  };
  return cases;
}

EFFECT_CASES(Discover) {
  using T = Discover::TYPE;
  static const auto effect = [](T type) { return Make<Discover>([&](Discover& e) { e.type = type; }); };
  static const auto melee = EffectFixture::Weapon("Axe", W::MELEE, 3, 2);
  static const auto ranged = EffectFixture::Weapon("Gun", W::RANGED, 3, 2);
  // Offers the three top cards, takes slot `slot`, and returns the card that entered the hand.
  static const auto discover = [](EffectFixture& f, T type, CardDataPtr top, int slot) -> CardCore* {
    const CardDataPtr filler = EffectFixture::Card("Filler", CardData::TYPE::STANDARD, C::NONE, 3);
    f.hand->AddRangeToDeck({top, filler, filler, filler});
    f.PlayEffect(effect(type));
    EXPECT_TRUE(f.chooser->IsOpen());
    EXPECT_EQ(f.chooser->mode, CardChooser::MODE::DISCOVER);
    EXPECT_EQ(f.hand->deck.size(), 1u) << "the offered cards leave the pile";
    f.chooser->Choose(slot);
    EXPECT_FALSE(f.chooser->IsOpen());
    EXPECT_EQ(f.hand->deck.size(), 3u) << "the others go back under the pile";
    return f.HandSize() == 1 ? f.HandCard(0) : nullptr;
  };
  static const std::vector<effecttest::EffectCase> cases = {
      {"DISCOVER",
       [](EffectFixture& f) {
         // The pile is still empty, so this must run before the helper stocks it.
         f.PlayEffect(effect(T::DISCOVER));
         EXPECT_FALSE(f.chooser->IsOpen()) << "an empty pile opens nothing";
         CardCore* card = discover(f, T::DISCOVER, f.Catalog("Zap"), 0);
         ASSERT_TRUE(card);
         EXPECT_EQ(card->cardData->GetName(), "Zap");
         // A discovered card counts as a deck card, unlike cards made by AddCard, whose source is
         // OTHER.
         EXPECT_EQ(card->source, CardCore::SOURCE::DECK);
         EXPECT_EQ(card->cost, 2);
         EXPECT_EQ(f.hand->deck.back()->GetName(), "Filler");
       }},
      {"DISCOVER_AND_REDUCE",
       [](EffectFixture& f) {
         // Slot 1 holds a filler, not the Zap on top, so the reduction must follow the card chosen
         // rather than the first one offered.
         CardCore* card = discover(f, T::DISCOVER_AND_REDUCE, f.Catalog("Zap"), 1);
         ASSERT_TRUE(card);
         EXPECT_EQ(card->cost, 1);
       }},
      {"REDUCE_MELEE_WEAPON",
       [](EffectFixture& f) {
         CardCore* card = discover(f, T::REDUCE_MELEE_WEAPON, melee, 0);
         ASSERT_TRUE(card);
         EXPECT_EQ(card->cost, 0);
         // The first round leaves three cards in the pile and one in the hand. Both must be
         // emptied before the helper can run again with its fixed counts.
         f.hand->deck.clear();
         f.hand->RemoveCard(*card, false);
         CardCore* other = discover(f, T::REDUCE_MELEE_WEAPON, ranged, 0);
         ASSERT_TRUE(other);
         EXPECT_EQ(other->cost, 1) << "a ranged weapon keeps its cost";
       }},
      {"REDUCE_RANGED_WEAPON",
       [](EffectFixture& f) {
         CardCore* card = discover(f, T::REDUCE_RANGED_WEAPON, ranged, 0);
         ASSERT_TRUE(card);
         EXPECT_EQ(card->cost, 0);
         f.hand->deck.clear();
         f.hand->RemoveCard(*card, false);
         // The Zap is not a weapon at all, so it must keep its cost of 2. This complements the
         // melee case, where the card that misses the discount is a weapon of the other type.
         CardCore* other = discover(f, T::REDUCE_RANGED_WEAPON, f.Catalog("Zap"), 0);
         ASSERT_TRUE(other);
         EXPECT_EQ(other->cost, 2);
       }},
  };
  return cases;
}

// Drives the chooser directly instead of through an effect, to cover what the table does not: a
// pile smaller than the offer, a full hand, and how often the callback runs.
TEST(ChooseOverlay, DiscoverWithTwoCardsAndAFullHand) {
  EffectFixture f;
  f.FillHand(7);
  f.hand->AddRangeToDeck({f.Catalog("Zap"), f.Catalog("Spark")});
  int calls = 0;
  CardCore* received = nullptr;
  // The callback records both how often it ran and which card it got, so a repeated call or a
  // wrong card shows up below.
  f.chooser->Discover([&](CardCore* card) {
    ++calls;
    received = card;
  });
  EXPECT_TRUE(f.hand->deck.empty());
  EXPECT_EQ(f.chooser->cards.size(), 2u);
  EXPECT_FALSE(Display::IsShown(f.chooserView->buttons[2])) << "the third slot is not offered";
  // Two cards fill slots 0 and 1, so slot 2 is empty. Choosing it must neither close the chooser
  // nor run the callback; the count of 1 after the next choice confirms the latter.
  f.chooser->Choose(2);
  EXPECT_TRUE(f.chooser->IsOpen()) << "an empty slot takes nothing";
  f.chooser->Choose(0);
  EXPECT_EQ(f.HandSize(), 8) << "forced past the hand limit";
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(received, f.HandCard(7));
  ASSERT_EQ(f.hand->deck.size(), 1u);
  EXPECT_EQ(f.hand->deck[0]->GetName(), "Spark");
  f.chooser->Choose(0);
  EXPECT_EQ(calls, 1) << "closed: no second call";

  f.hand->deck.clear();
  // This callback raises the same counter, so a final count of 1 proves it was not run, not even
  // with a null card.
  f.chooser->Discover([&](CardCore*) { ++calls; });
  EXPECT_FALSE(f.chooser->IsOpen()) << "never open with nothing to take";
  EXPECT_EQ(calls, 1);
}

EFFECT_CASES(DoubleValue) {
  using T = DoubleValue::TYPE;
  static const auto effect = [](T type) { return Make<DoubleValue>([&](DoubleValue& e) { e.type = type; }); };
  static const std::vector<effecttest::EffectCase> cases = {
      {"DAMAGE",
       [](EffectFixture& f) {
         f.Equip(f.Hero(0), f.Catalog("Sword"));
         // Adds 3 temporary damage on top of the Sword's lasting 4. Doubling must give 4 x 2 = 8
         // and leave the 3 alone; doubling the sum would give 14.
         f.Hero(0)->battlerWeapon->IncreaseAttackDamage(3, true);
         f.PlayEffect(effect(T::DAMAGE), f.Hero(0));
         EXPECT_EQ(f.Damage(f.Hero(0)), 8) << "temporary damage is not doubled";
         EXPECT_EQ(f.Hero(0)->battlerWeapon->tempDamageBuff, 3);
       }},
      {"BLOCK",
       [](EffectFixture& f) {
         f.Hero(0)->battlerHealth->AddBlock(5);
         f.PlayEffect(effect(T::BLOCK), f.Hero(0));
         EXPECT_EQ(f.Block(f.Hero(0)), 10);
       }},
      {"BURN",
       [](EffectFixture& f) {
         // Burn is tested on a foe, while the other two types act on a hero, so the effect has to
         // work on a target from either side.
         f.Foe(0)->battlerHealth->AddBurn(2);
         f.PlayEffect(effect(T::BURN), f.Foe(0));
         EXPECT_EQ(f.Burn(f.Foe(0)), 4);
       }},
  };
  return cases;
}

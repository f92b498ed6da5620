// Triggered effects of equipment, turns and card flow.
#include <gtest/gtest.h>

#include "Cards/Effects/OnCardDiscardedEffect.h"
#include "Cards/Effects/OnCardDrawn.h"
#include "Cards/Effects/OnCardPlayedEffect.h"
#include "Cards/Effects/OnDiscardedEffect.h"
#include "Cards/Effects/OnEquipWeapon.h"
#include "Cards/Effects/OnTurnEndEffect.h"
#include "Cards/Effects/OnTurnStartEffect.h"
#include "support/EffectFixture.h"

using effecttest::EffectFixture;
using effecttest::Make;
using C = CardData::COLOR;
using W = CardData::WEAPON_TYPE;

namespace {

// One shared object for the whole run, with 3 damage and 2 charges. Most expected damages below
// start from that 3.
const CardDataPtr& Axe() {
  static const CardDataPtr card = EffectFixture::Weapon("Axe", W::MELEE, 3, 2);
  return card;
}
// The same numbers as the Axe, but ranged and blue, so a case can swap the two to test a filter on
// weapon kind or colour. As it is a single object, a test can also compare an equipped weapon's
// data with Gun() directly.
const CardDataPtr& Gun() {
  static const CardDataPtr card = EffectFixture::Weapon("Gun", W::RANGED, 3, 2, {}, C::BLUE);
  return card;
}
// Built anew on each call. The damage is a parameter because some effects depend on how strong the
// equipped weapon is.
CardDataPtr Heavy(int damage) {
  return EffectFixture::Weapon("Heavy", W::MELEE, damage, 2);
}

// Returns the card in the hand, so a case can read its cost or colour after the effect has run.
// The source is a parameter because some effects treat cards from the deck differently from cards
// made in play.
CardCore* Costing(EffectFixture& f, int cost, C color = C::NONE,
                  CardCore::SOURCE source = CardCore::SOURCE::DECK) {
  return f.AddToHand(EffectFixture::Card("Card", CardData::TYPE::STANDARD, color, cost), source);
}

void Deck(EffectFixture& f, int count) {
  for (int i = 0; i < count; ++i) f.hand->AddToDeck(f.Catalog("Zap"));
}

// Fills in every field whatever the type, so one builder serves all cases: the weapon kind matters
// to the types that filter by it, and the Token card to ADD_CARD. Unless a case passes its own
// value, it is 2.
std::shared_ptr<const OnEquipWeapon> OnEquip(OnEquipWeapon::TYPE type, int value = 2, W kind = W::MELEE) {
  return Make<OnEquipWeapon>([&](OnEquipWeapon& e) {
    e.type = type;
    e.value = value;
    e.weaponType = kind;
    e.card = EffectFixture::Card("Token");
  });
}

// Hero `i` carries `effect` as an implant, then `weapon` is equipped to it.
void EquipWith(EffectFixture& f, int i, CardEffectPtr effect, const CardDataPtr& weapon) {
  // The implant has to come first. The effect reacts to the equip, so a weapon equipped before it
  // would trigger nothing.
  f.Implant(f.Hero(i), std::move(effect));
  f.Equip(f.Hero(i), weapon);
}

}  // namespace

// With the default value of 2 and an Axe of 3 damage, a result of 5 means the bonus applied once
// and 3 means it did not apply. Cases that need cards in the hand, the deck or the turn's history
// set them up before equipping, since the effect runs during the equip.
EFFECT_CASES(OnEquipWeapon) {
  using T = OnEquipWeapon::TYPE;
  static const std::vector<effecttest::EffectCase> cases = {
      {"GAIN_BLOCK",
       [](EffectFixture& f) {
         EquipWith(f, 0, OnEquip(T::GAIN_BLOCK), Axe());
         EXPECT_EQ(f.Block(f.Hero(0)), 2);
       }},
      {"DRAW_CARD",
       [](EffectFixture& f) {
         // Three cards for a draw of two, so the result shows that the value limits the draw and
         // not the size of the deck.
         Deck(f, 3);
         EquipWith(f, 0, OnEquip(T::DRAW_CARD), Axe());
         EXPECT_EQ(f.HandSize(), 2);
       }},
      {"INCREASE_DAMAGE",
       [](EffectFixture& f) {
         // Both effects ask for a ranged weapon. The Gun matches and goes from 3 to 5, while the
         // melee Axe stays at 3.
         EquipWith(f, 0, OnEquip(T::INCREASE_DAMAGE, 2, W::RANGED), Gun());
         EquipWith(f, 1, OnEquip(T::INCREASE_DAMAGE, 2, W::RANGED), Axe());
         EXPECT_EQ(f.Damage(f.Hero(0)), 5);
         EXPECT_EQ(f.Damage(f.Hero(1)), 3) << "another kind";
       }},
      {"GAIN_ENERGY",
       [](EffectFixture& f) {
         // Energy reads 4 after the weapon with 4 damage and 5 after the one with 5, so the second
         // equip adds a single point although the effect's value is 2.
         EquipWith(f, 0, OnEquip(T::GAIN_ENERGY), Heavy(4));
         EXPECT_EQ(f.mana->energy, 4);
         EquipWith(f, 1, OnEquip(T::GAIN_ENERGY), Heavy(5));
         EXPECT_EQ(f.mana->energy, 5);
       }},
      {"NO_EFFECT_BONUS",
       [](EffectFixture& f) {
         EquipWith(f, 0, OnEquip(T::NO_EFFECT_BONUS), Axe());
         EXPECT_EQ(f.Damage(f.Hero(0)), 5);
         // This time the effect sits on the weapon itself. That alone makes it a weapon with an
         // effect, so it stays at 3.
         f.Equip(f.Hero(1), EffectFixture::Weapon("Self", W::MELEE, 3, 2, {OnEquip(T::NO_EFFECT_BONUS)}));
         EXPECT_EQ(f.Damage(f.Hero(1)), 3) << "a weapon carrying it has an effect";
       }},
      {"DOUBLE_DAMAGE",
       [](EffectFixture& f) {
         EquipWith(f, 0, OnEquip(T::DOUBLE_DAMAGE), Axe());
         // Doubling gives 6, while adding the value of 2 would give 5, so the two cannot be
         // confused.
         EXPECT_EQ(f.Damage(f.Hero(0)), 6);
       }},
      {"RETRIGGER",
       [](EffectFixture& f) {
         // RETRIGGER works when it is played, not when a weapon is equipped. The Axe goes to hero
         // 1 so that hero 0 is still unarmed for the first play below, which must do nothing.
         EquipWith(f, 1, OnEquip(T::RETRIGGER), Axe());
         EXPECT_EQ(f.Damage(f.Hero(1)), 3) << "nothing on equip";
         f.PlayEffect(OnEquip(T::RETRIGGER), f.Hero(0));  // no weapon: nothing
         f.Equip(f.Hero(0), EffectFixture::Weapon("Guard", W::MELEE, 3, 2, {OnEquip(T::GAIN_BLOCK)}));
         EXPECT_EQ(f.Block(f.Hero(0)), 2);
         // Playing it runs the weapon's own equip effect again: Guard gave 2 block when equipped
         // and gives 2 more now, 4 in total.
         f.PlayEffect(OnEquip(T::RETRIGGER), f.Hero(0));
         EXPECT_EQ(f.Block(f.Hero(0)), 4);
       }},
      {"COPY_ATTACK",
       [](EffectFixture& f) {
         EquipWith(f, 0, OnEquip(T::COPY_ATTACK), Axe());
         EXPECT_EQ(f.Damage(f.Hero(0)), 3) << "the first hero has nobody above";
         // Raises hero 0's weapon from 3 to 7, so the next step can tell the current damage from
         // the damage on the card.
         f.Hero(0)->battlerWeapon->IncreaseAttackDamage(4, false);
         // The copied damage replaces the weapon's own: hero 1 ends at 7, not at 1 + 7 = 8. Hero 2
         // then takes the 7 from hero 1, so the heroes have to be equipped from the top down.
         EquipWith(f, 1, OnEquip(T::COPY_ATTACK), Heavy(1));
         EXPECT_EQ(f.Damage(f.Hero(1)), 7);
         EquipWith(f, 2, OnEquip(T::COPY_ATTACK), Heavy(1));
         EXPECT_EQ(f.Damage(f.Hero(2)), 7) << "copied from hero 1";
       }},
      {"HAND_BUFF_DAMAGE",
       [](EffectFixture& f) {
         // Both cards must be in the hand before the equip. Each goes from 3 to 5, whatever its
         // weapon kind.
         CardCore* axe = f.AddToHand(Axe());
         CardCore* gun = f.AddToHand(Gun());
         EquipWith(f, 0, OnEquip(T::HAND_BUFF_DAMAGE), Axe());
         EXPECT_EQ(axe->damage, 5);
         EXPECT_EQ(gun->damage, 5);
       }},
      {"BURN",
       [](EffectFixture& f) {
         EquipWith(f, 0, OnEquip(T::BURN, 3), Axe());
         EXPECT_EQ(f.Burn(f.Hero(0)), 3);
       }},
      {"DISCARD_CARDS",
       [](EffectFixture& f) {
         f.FillHand(3);
         // Discards as many cards as the value says: 3 - 2 leaves 1.
         EquipWith(f, 0, OnEquip(T::DISCARD_CARDS), Axe());
         EXPECT_EQ(f.HandSize(), 1);
       }},
      {"BOTTOM_BONUS",
       [](EffectFixture& f) {
         // The same weapon and effect in two positions, so position alone makes the difference:
         // hero 2 is the last of the three and gets 3 + 2 = 5.
         EquipWith(f, 1, OnEquip(T::BOTTOM_BONUS), Axe());
         EquipWith(f, 2, OnEquip(T::BOTTOM_BONUS), Axe());
         EXPECT_EQ(f.Damage(f.Hero(1)), 3) << "the middle position";
         EXPECT_EQ(f.Damage(f.Hero(2)), 5);
       }},
      {"DRAW_CARD_WEAPON_TYPE",
       [](EffectFixture& f) {
         Deck(f, 3);
         // The effect asks for a melee weapon, so the Gun draws nothing and the Axe draws one
         // card.
         EquipWith(f, 0, OnEquip(T::DRAW_CARD_WEAPON_TYPE, 1, W::MELEE), Gun());
         EXPECT_EQ(f.HandSize(), 0);
         EquipWith(f, 1, OnEquip(T::DRAW_CARD_WEAPON_TYPE, 1, W::MELEE), Axe());
         EXPECT_EQ(f.HandSize(), 1);
       }},
      {"COPY_LAST_CARD",
       [](EffectFixture& f) {
         // A weapon played as the turn's first card is not yet among the played cards.
         const CardDataPtr copier =
             EffectFixture::Weapon("Copier", W::MELEE, 3, 2, {OnEquip(T::COPY_LAST_CARD)});
         // Goes through Play and not Equip, because the effect looks at the cards played this
         // turn. With nothing played before it, the hand stays empty.
         f.Play(f.AddToHand(copier), f.Hero(0));
         EXPECT_EQ(f.HandSize(), 0);
         f.PlayFillers(1, C::GREEN);
         f.Play(f.AddToHand(copier), f.Hero(1));
         // The second copier has left the hand too, so the one card there is the copy. It must be
         // an assertion that stops the case, since the lines below read that card.
         ASSERT_EQ(f.HandSize(), 1);
         EXPECT_EQ(f.HandCard(0)->cardData->GetName(), "Played") << "the latest card before the weapon";
         EXPECT_EQ(f.HandCard(0)->color, C::GREEN);
         EXPECT_EQ(f.HandCard(0)->source, CardCore::SOURCE::OTHER);
       }},
      {"INCREASE_DAMAGE_RED_CARDS",
       [](EffectFixture& f) {
         // Counts the red cards played before the equip: 3 + 2 * 2 = 7. The blue card would make
         // it 9 if it counted.
         f.PlayFillers(2, C::RED);
         f.PlayFillers(1, C::BLUE);
         EquipWith(f, 0, OnEquip(T::INCREASE_DAMAGE_RED_CARDS), Axe());
         EXPECT_EQ(f.Damage(f.Hero(0)), 7);
       }},
      {"INCREASE_DAMAGE_BLUE_CARDS",
       [](EffectFixture& f) {
         f.PlayFillers(2, C::RED);
         f.PlayFillers(1, C::BLUE);
         // The same history as in the red case, but one blue card gives 3 + 1 * 2 = 5. Counting
         // the red ones by mistake would give 7.
         EquipWith(f, 0, OnEquip(T::INCREASE_DAMAGE_BLUE_CARDS), Axe());
         EXPECT_EQ(f.Damage(f.Hero(0)), 5);
       }},
      {"ADD_RANDOM_WEAPON",
       [](EffectFixture& f) {
         EquipWith(f, 0, OnEquip(T::ADD_RANDOM_WEAPON), Axe());
         // The weapon is random, so the checks cover what must hold for whichever one is picked:
         // it is a weapon, the save allows its purchase, and its source is not the deck.
         ASSERT_EQ(f.HandSize(), 1);
         EXPECT_EQ(f.HandCard(0)->cardData->GetCardType(), CardData::TYPE::WEAPON);
         EXPECT_TRUE(f.HandCard(0)->cardData->CanPurchase(f.save));
         EXPECT_EQ(f.HandCard(0)->source, CardCore::SOURCE::OTHER);
       }},
      {"DISCARD_ALL",
       [](EffectFixture& f) {
         f.FillHand(3);
         // Hero 1 is armed beforehand to show that the effect strips the other heroes' weapons as
         // well as the hand. The weapon whose equip triggered it stays on hero 0.
         f.Equip(f.Hero(1), Axe());
         EquipWith(f, 0, OnEquip(T::DISCARD_ALL), Gun());
         EXPECT_EQ(f.HandSize(), 0);
         EXPECT_FALSE(f.Armed(f.Hero(1)));
         EXPECT_TRUE(f.Armed(f.Hero(0)));
       }},
      {"BOOST_ADJACENT",
       [](EffectFixture& f) {
         // The neighbours need weapons before the middle hero is equipped, or there would be
         // nothing to boost. They go from 3 to 5, and the hero in the middle gets nothing for
         // itself.
         f.Equip(f.Hero(0), Axe());
         f.Equip(f.Hero(2), Axe());
         EquipWith(f, 1, OnEquip(T::BOOST_ADJACENT, 9), Axe());
         EXPECT_EQ(f.Damage(f.Hero(0)), 5) << "2 whatever the value";
         EXPECT_EQ(f.Damage(f.Hero(2)), 5);
         EXPECT_EQ(f.Damage(f.Hero(1)), 3);
       }},
      {"ADD_CARD",
       [](EffectFixture& f) {
         EquipWith(f, 0, OnEquip(T::ADD_CARD), Gun());
         ASSERT_EQ(f.HandSize(), 1);
         CardCore* card = f.HandCard(0);
         EXPECT_EQ(card->cardData->GetName(), "Token");
         // The added Token takes its values from the equipped Gun: blue, 3 damage and 2 charges.
         EXPECT_EQ(card->color, C::BLUE);
         EXPECT_EQ(card->cost, 1);
         EXPECT_EQ(card->damage, 3);
         EXPECT_EQ(card->charges, 2);
         // The Token plus six fillers make 7 cards, a full hand. The second equip must leave that
         // number unchanged.
         f.FillHand(6);
         EquipWith(f, 1, OnEquip(T::ADD_CARD), Gun());
         EXPECT_EQ(f.HandSize(), 7) << "nothing when the hand is full";
       }},
      {"DRAW_BIG_ATTACK",
       [](EffectFixture& f) {
         // A weapon of 4 damage draws nothing and one of 5 draws a card. It is a single card
         // although the value is 2 and the deck holds three.
         Deck(f, 3);
         EquipWith(f, 0, OnEquip(T::DRAW_BIG_ATTACK), Heavy(4));
         EXPECT_EQ(f.HandSize(), 0);
         EquipWith(f, 1, OnEquip(T::DRAW_BIG_ATTACK), Heavy(5));
         EXPECT_EQ(f.HandSize(), 1);
       }},
      {"RANDOMISE_COLOR",
       [](EffectFixture& f) {
         // The new colour is random, so the test can only require that it is no longer red.
         CardCore* red = Costing(f, 1, C::RED);
         EquipWith(f, 0, OnEquip(T::RANDOMISE_COLOR), Axe());
         EXPECT_NE(red->color, C::RED);
       }},
      {"LOCK_DRAW_BUTTON",
       [](EffectFixture& f) {
         const CardDataPtr locker =
             EffectFixture::Weapon("Locker", W::MELEE, 3, 2, {OnEquip(T::LOCK_DRAW_BUTTON)});
         f.Equip(f.Hero(0), locker);
         f.Equip(f.Hero(1), locker);
         // Each equipped locker adds an entry of its own. With a single flag, the first unequip
         // would free the button while the second locker was still worn.
         EXPECT_EQ(f.hand->drawLocks, (std::vector<std::string>{"permanent", "permanent"}));
         f.Hero(0)->battlerWeapon->RemoveWeapon();
         EXPECT_EQ(f.hand->drawLocks, std::vector<std::string>{"permanent"}) << "one removal per unequip";
         f.Hero(1)->battlerWeapon->RemoveWeapon();
         EXPECT_TRUE(f.hand->drawLocks.empty());
       }},
      {"HAND_BUFF_WEAPON",
       [](EffectFixture& f) {
         CardCore* axe = f.AddToHand(Axe());
         CardCore* gun = f.AddToHand(Gun());
         EquipWith(f, 0, OnEquip(T::HAND_BUFF_WEAPON), Axe());
         // Either card may receive the bonus, so the sum is checked: 3 + 3 + 2 = 8. Buffing both,
         // as HAND_BUFF_DAMAGE does, would give 10.
         EXPECT_EQ(axe->damage + gun->damage, 8) << "one card only";
       }},
  };
  return cases;
}

EFFECT_CASES(OnTurnStartEffect) {
  using T = OnTurnStartEffect::TYPE;
  // Implants the effect and then runs one turn start. Calling it twice would leave the hero with
  // two implants, so a case that needs another turn calls OnTurnStart itself.
  static const auto start = [](EffectFixture& f, T type, C color = C::NONE) {
    f.Implant(f.Hero(0), Make<OnTurnStartEffect>([&](OnTurnStartEffect& e) {
                e.type = type;
                e.value = 2;
                e.color = color;
              }));
    f.Hero(0)->OnTurnStart();
  };
  static const std::vector<effecttest::EffectCase> cases = {
      {"GAIN_BLOCK",
       [](EffectFixture& f) {
         // The old block of 5 shows the order of steps. Adding before clearing would leave 0, and
         // not clearing at all would leave 7.
         f.Hero(0)->battlerHealth->AddBlock(5);
         start(f, T::GAIN_BLOCK);
         EXPECT_EQ(f.Block(f.Hero(0)), 2) << "after the old block is cleared";
       }},
      {"GAIN_HEALTH",
       [](EffectFixture& f) {
         // The damage comes first so that there is health to restore: 20 - 5 + 2 = 17.
         f.Hero(0)->battlerHealth->ApplyDamage(5, nullptr, nullptr);
         start(f, T::GAIN_HEALTH);
         EXPECT_EQ(f.Health(f.Hero(0)), 17);
       }},
      {"GAIN_ENERGY",
       [](EffectFixture& f) {
         start(f, T::GAIN_ENERGY);
         EXPECT_EQ(f.mana->energy, 5) << "turn 1";
         // The turn counter is moved by hand, as OnTurnStart on a fighter is called directly here.
         // On turn 2 the energy must stay at 5.
         f.player->turn = 2;
         f.Hero(0)->OnTurnStart();
         EXPECT_EQ(f.mana->energy, 5);
       }},
      {"REDUCE_COST",
       [](EffectFixture& f) {
         start(f, T::REDUCE_COST, C::RED);  // the first turn's empty hand: nothing
         // These cards are added after the first turn start, which thus runs on an empty hand. In
         // the second, the red card goes from 2 to 1, one point although the value is 2. The free
         // card must not fall below 0, and the blue one has the wrong colour.
         CardCore* free = Costing(f, 0, C::RED);
         CardCore* red = Costing(f, 2, C::RED);
         CardCore* blue = Costing(f, 2, C::BLUE);
         f.Hero(0)->OnTurnStart();
         EXPECT_EQ(free->cost, 0);
         EXPECT_EQ(red->cost, 1);
         EXPECT_EQ(blue->cost, 2);
       }},
      {"REDUCE_WEAPON",
       [](EffectFixture& f) {
         // Leaves the Axe as the one card that can be reduced: the plain card is not a weapon, and
         // the other weapon already costs 0.
         CardCore* plain = Costing(f, 2);
         CardCore* free = f.AddToHand(Heavy(1));
         free->SetCost(0);
         CardCore* axe = f.AddToHand(Axe());
         start(f, T::REDUCE_WEAPON);
         EXPECT_EQ(plain->cost, 2);
         EXPECT_EQ(free->cost, 0);
         EXPECT_EQ(axe->cost, 0);
       }},
  };
  return cases;
}

// These effects have two forms. As an implant they run from the fighter's OnTurnEnd, and on a card
// in the hand they run from the hand's OnTurnEnd. The helpers below drive one form each, and the
// value is 2 unless a case builds its own effect.
EFFECT_CASES(OnTurnEndEffect) {
  using T = OnTurnEndEffect::TYPE;
  static const auto effect = [](T type, C color = C::NONE) {
    return Make<OnTurnEndEffect>([&](OnTurnEndEffect& e) {
      e.type = type;
      e.value = 2;
      e.color = color;
    });
  };
  // Adds an implant on each call. To end a second turn with the same effect, a case calls
  // OnTurnEnd on the fighter directly.
  static const auto end = [](EffectFixture& f, T type, C color = C::NONE) {
    f.Implant(f.Hero(0), effect(type, color));
    f.Hero(0)->OnTurnEnd();
  };
  // A card carrying the effect, in the hand at the end of the player's turn.
  static const auto cardEnd = [](EffectFixture& f, T type) {
    // The carrier starts red with a cost of 3, and the card-form cases measure their changes from
    // that. It is returned so that they can read it after the turn has ended.
    CardCore* card =
        f.AddToHand(EffectFixture::Card("Carrier", CardData::TYPE::STANDARD, C::RED, 3, {effect(type)}));
    f.hand->OnTurnEnd();
    return card;
  };
  // The fighter form of a card-form type does nothing.
  static const auto fighterNothing = [](EffectFixture& f, T type) {
    // The card stays in the hand and the implant stays on hero 0. A case that calls cardEnd
    // afterwards therefore has two cards in the hand, not one.
    CardCore* card = Costing(f, 3, C::RED);
    end(f, type);
    EXPECT_EQ(f.HandSize(), 1);
    EXPECT_EQ(card->cost, 3);
    EXPECT_EQ(card->color, C::RED);
  };
  static const std::vector<effecttest::EffectCase> cases = {
      {"DISCARD",
       [](EffectFixture& f) {
         f.FillHand(3);
         end(f, T::DISCARD);
         // Without a colour the value counts: 3 - 2 leaves 1.
         EXPECT_EQ(f.HandSize(), 1);
         // A new fixture, because hero 0 of the first one already carries the colourless implant,
         // which would discard as well.
         EffectFixture g;
         g.FillHand(2, C::RED);
         g.FillHand(1, C::BLUE);
         end(g, T::DISCARD, C::RED);
         // With a colour set, one card goes although the value is 2: of two red cards and a blue
         // one, a red and the blue remain.
         ASSERT_EQ(g.HandSize(), 2) << "one card of the colour";
         EXPECT_EQ(g.HandCard(1)->color, C::BLUE);
       }},
      {"DRAW_TILL",
       [](EffectFixture& f) {
         Deck(f, 4);
         f.FillHand(1);
         // Built here because the shared helper fixes the value at 2. For this type the value is
         // the hand size to reach: from 1 card to 3 takes two draws, and the deck of four has more
         // than enough.
         f.Implant(f.Hero(0), Make<OnTurnEndEffect>([](OnTurnEndEffect& e) {
                     e.type = T::DRAW_TILL;
                     e.value = 3;
                   }));
         f.Hero(0)->OnTurnEnd();
         EXPECT_EQ(f.HandSize(), 3);
       }},
      {"EMPTY_HAND_ENERGY",
       [](EffectFixture& f) {
         end(f, T::EMPTY_HAND_ENERGY);
         // The empty hand gives 1, not the value of 2. Ending the turn again with a card in the
         // hand must not add to it.
         EXPECT_EQ(f.mana->underload, 1);
         f.FillHand(1);
         f.Hero(0)->OnTurnEnd();
         EXPECT_EQ(f.mana->underload, 1);
       }},
      {"EMPTY_HAND_BLOCK",
       [](EffectFixture& f) {
         end(f, T::EMPTY_HAND_BLOCK);
         // The whole team gets 1 block, not just the carrier and not the value of 2. The foe gets
         // none.
         for (int i = 0; i < 3; ++i) EXPECT_EQ(f.Block(f.Hero(i)), 1);
         EXPECT_EQ(f.Block(f.Foe(0)), 0);
       }},
      {"REDUCE_COST",
       [](EffectFixture& f) {
         fighterNothing(f, T::REDUCE_COST);
         // The card form subtracts the full value: 3 - 2 = 1.
         EXPECT_EQ(cardEnd(f, T::REDUCE_COST)->cost, 1);
       }},
      {"EMPTY_HAND_DAMAGE",
       [](EffectFixture& f) {
         // The hand is left empty on purpose, and the weapon is there to take the bonus: 3 + 2 =
         // 5.
         f.Equip(f.Hero(0), Axe());
         end(f, T::EMPTY_HAND_DAMAGE);
         EXPECT_EQ(f.Damage(f.Hero(0)), 5);
       }},
      {"NOT_USED",
       [](EffectFixture& f) {
         fighterNothing(f, T::NOT_USED);
         CardCore* card = cardEnd(f, T::NOT_USED);
         EXPECT_EQ(card->cost, 3);
         // The card left by fighterNothing and the carrier are both still in the hand.
         EXPECT_EQ(f.HandSize(), 2);
       }},
      {"JUNK_HAND_BLOCK",
       [](EffectFixture& f) {
         // The first turn end has no Junk in the hand and gives nothing. After one is added, the
         // same implant gives its full value of 2.
         end(f, T::JUNK_HAND_BLOCK);
         EXPECT_EQ(f.Block(f.Hero(0)), 0);
         f.AddToHand(f.Catalog("Junk"));
         f.Hero(0)->OnTurnEnd();
         EXPECT_EQ(f.Block(f.Hero(0)), 2);
       }},
      {"JUNK_HAND_REDUCE",
       [](EffectFixture& f) {
         CardCore* card = Costing(f, 3);
         end(f, T::JUNK_HAND_REDUCE);
         EXPECT_EQ(card->cost, 3);
         CardCore* junk = f.AddToHand(f.Catalog("Junk"));
         f.Hero(0)->OnTurnEnd();
         // The reduction may land on either card, so the test compares the sum of the two costs.
         EXPECT_EQ(card->cost + junk->cost, 3);
       }},
      {"CHANGE_COLOR",
       [](EffectFixture& f) {
         fighterNothing(f, T::CHANGE_COLOR);
         EXPECT_NE(cardEnd(f, T::CHANGE_COLOR)->color, C::RED);
       }},
      {"DISABLE_COLOR",
       [](EffectFixture& f) {
         // The card costs nothing, so energy cannot be the reason it is refused.
         CardCore* red = Costing(f, 0, C::RED);
         end(f, T::DISABLE_COLOR, C::RED);
         // A second carrier on the other side disables the same colour. The ban has to be tracked
         // per carrier: clearing it at the first death would free the colour while the foe was
         // still alive.
         f.Implant(f.Foe(0), effect(T::DISABLE_COLOR, C::RED));
         f.Foe(0)->OnTurnEnd();
         EXPECT_FALSE(f.player->CanPlayCard(*red));
         f.Hero(0)->battlerHealth->ApplyDamage(100, nullptr, nullptr);
         EXPECT_FALSE(f.player->CanPlayCard(*red)) << "two carriers: both must die";
         f.Foe(0)->battlerHealth->ApplyDamage(100, nullptr, nullptr);
         EXPECT_TRUE(f.player->CanPlayCard(*red)) << "freed by its carrier's death";
       }},
      {"INCREASE_COST_HAND",
       [](EffectFixture& f) {
         CardCore* blue = Costing(f, 1, C::BLUE);
         CardCore* red = Costing(f, 1, C::RED);
         end(f, T::INCREASE_COST_HAND, C::BLUE);
         // Raises the cost by 1, not by the value of 2, and skips the card of the other colour.
         EXPECT_EQ(blue->cost, 2);
         EXPECT_EQ(red->cost, 1);
       }},
      {"REDUCE_COST_OUTSIDE_DECK",
       [](EffectFixture& f) {
         // The two cards differ in nothing but their source. The one from outside the deck drops
         // by 1, and the one from the deck keeps its cost.
         CardCore* deck = Costing(f, 2);
         CardCore* made = Costing(f, 2, C::NONE, CardCore::SOURCE::OTHER);
         end(f, T::REDUCE_COST_OUTSIDE_DECK);
         EXPECT_EQ(deck->cost, 2);
         EXPECT_EQ(made->cost, 1);
       }},
      {"ASSIGN_A_COLOR",
       [](EffectFixture& f) {
         CardCore* red = Costing(f, 1, C::RED);
         CardCore* plain = Costing(f, 1, C::NONE);
         end(f, T::ASSIGN_A_COLOR);
         // A card that already has a colour must keep it. The colourless one gets a random colour,
         // so any except NONE will do.
         EXPECT_EQ(red->color, C::RED);
         EXPECT_NE(plain->color, C::NONE);
       }},
      {"ALL_EQUIPPED_DRAW",
       [](EffectFixture& f) {
         Deck(f, 3);
         f.Equip(f.Hero(0), Axe());
         f.Equip(f.Hero(1), Axe());
         // Two armed heroes out of three are not enough. Once the third has a weapon, the next
         // turn end draws one card, although the value is 2.
         end(f, T::ALL_EQUIPPED_DRAW);
         EXPECT_EQ(f.HandSize(), 0);
         f.Equip(f.Hero(2), Axe());
         f.Hero(0)->OnTurnEnd();
         EXPECT_EQ(f.HandSize(), 1);
       }},
      {"ALL_EQUIPPED_REDUCE",
       [](EffectFixture& f) {
         CardCore* a = Costing(f, 2);
         CardCore* b = Costing(f, 2);
         CardCore* c = Costing(f, 2);
         for (int i = 0; i < 3; ++i) f.Equip(f.Hero(i), Axe());
         end(f, T::ALL_EQUIPPED_REDUCE);
         // Three cards of cost 2 start at 6, and the effect takes 2 off the total. The sum holds
         // whichever cards are chosen.
         EXPECT_EQ(a->cost + b->cost + c->cost, 4);
       }},
      {"INCREASE_COST",
       [](EffectFixture& f) {
         fighterNothing(f, T::INCREASE_COST);
         // The cost rises from 3 to 4: one point, although the value is 2.
         EXPECT_EQ(cardEnd(f, T::INCREASE_COST)->cost, 4);
       }},
      {"DISCARD_SELF",
       [](EffectFixture& f) {
         fighterNothing(f, T::DISCARD_SELF);
         CardCore* card = cardEnd(f, T::DISCARD_SELF);
         // The carrier is gone from the hand, while the card left by fighterNothing is still
         // there.
         EXPECT_EQ(f.hand->IndexOf(*card), -1);
         EXPECT_EQ(f.HandSize(), 1);
       }},
  };
  return cases;
}

EFFECT_CASES(OnCardDrawn) {
  using T = OnCardDrawn::TYPE;
  // The weapon is equipped because two of the cases read the effect from its damage, starting from
  // 3. The effect counts red cards and has a value of 2.
  static const auto carry = [](EffectFixture& f, T type) {
    f.Equip(f.Hero(0), Axe());
    f.Implant(f.Hero(0), Make<OnCardDrawn>([&](OnCardDrawn& e) {
                e.type = type;
                e.value = 2;
                e.color = C::RED;
              }));
  };
  static const auto redCard = EffectFixture::Card("Red", CardData::TYPE::STANDARD, C::RED, 1);
  static const std::vector<effecttest::EffectCase> cases = {
      {"GAIN_DAMAGE",
       [](EffectFixture& f) {
         carry(f, T::GAIN_DAMAGE);
         f.hand->AddRangeToDeck({redCard, f.Catalog("Zap")});
         f.hand->DrawCard(2);
         // Both cards were drawn but one is red: 3 + 2 = 5. It would be 7 if colour were ignored.
         EXPECT_EQ(f.Damage(f.Hero(0)), 5) << "the red drawn card only";
         f.AddToHand(redCard, CardCore::SOURCE::OTHER);
         EXPECT_EQ(f.Damage(f.Hero(0)), 5) << "made, not drawn";
       }},
      {"GAIN_BLOCK",
       [](EffectFixture& f) {
         carry(f, T::GAIN_BLOCK);
         f.hand->AddRangeToDeck({redCard, redCard});
         f.hand->DrawCard(2);
         // The effect runs per card and not per draw: two red cards in one draw give 2 * 2 = 4.
         EXPECT_EQ(f.Block(f.Hero(0)), 4);
       }},
      {"OUTSIDE_DECK_BONUS",
       [](EffectFixture& f) {
         carry(f, T::OUTSIDE_DECK_BONUS);
         // The same card is added twice with a different source, so the source alone decides: 3
         // stays 3 for the deck, then becomes 4.
         f.AddToHand(f.Catalog("Zap"), CardCore::SOURCE::DECK);
         EXPECT_EQ(f.Damage(f.Hero(0)), 3);
         f.AddToHand(f.Catalog("Zap"), CardCore::SOURCE::OTHER);
         EXPECT_EQ(f.Damage(f.Hero(0)), 4) << "1 whatever the value";
       }},
  };
  return cases;
}

EFFECT_CASES(OnCardPlayedEffect) {
  using T = OnCardPlayedEffect::TYPE;
  // Kept apart from carry because AUTO_EQUIP_TWO_YELLOW needs the effect on a card, while the
  // other cases need it on the hero.
  static const auto effect = [](T type) {
    return Make<OnCardPlayedEffect>([&](OnCardPlayedEffect& e) {
      e.type = type;
      e.value = 2;
      e.color = C::RED;
    });
  };
  static const auto carry = [](EffectFixture& f, T type) {
    f.Equip(f.Hero(0), Axe());
    f.Implant(f.Hero(0), effect(type));
  };
  static const std::vector<effecttest::EffectCase> cases = {
      {"GAIN_DAMAGE",
       [](EffectFixture& f) {
         carry(f, T::GAIN_DAMAGE);
         // The blue card must not count, so a single bonus takes the Axe from 3 to 5.
         f.PlayFillers(1, C::BLUE);
         f.PlayFillers(1, C::RED);
         EXPECT_EQ(f.Damage(f.Hero(0)), 5);
       }},
      {"GAIN_BLOCK",
       [](EffectFixture& f) {
         carry(f, T::GAIN_BLOCK);
         f.PlayFillers(2, C::RED);
         // Runs once for each red card played: 2 * 2 = 4.
         EXPECT_EQ(f.Block(f.Hero(0)), 4);
       }},
      {"GAIN_DAMAGE_JUNK",
       [](EffectFixture& f) {
         carry(f, T::GAIN_DAMAGE_JUNK);
         // The red card matches the effect's colour, yet this type looks for Junk, so the one
         // bonus must come from the Junk card: 3 + 2 = 5.
         f.PlayFillers(1, C::RED);
         f.Play(f.AddToHand(f.Catalog("Junk"), CardCore::SOURCE::OTHER));
         EXPECT_EQ(f.Damage(f.Hero(0)), 5);
       }},
      {"AUTO_EQUIP_TWO_YELLOW",
       [](EffectFixture& f) {
         carry(f, T::AUTO_EQUIP_TWO_YELLOW);
         f.PlayFillers(2, C::YELLOW);
         EXPECT_EQ(f.Damage(f.Hero(0)), 3) << "nothing in fighter form";
         // In card form: after the turn's second yellow card, every weaponless hero takes it.
         EffectFixture g;
         g.Equip(g.Hero(0), Axe());
         CardCore* sun = g.AddToHand(
             EffectFixture::Weapon("Sun", W::RANGED, 2, 3, {effect(T::AUTO_EQUIP_TWO_YELLOW)}, C::YELLOW));
         // Raises the card from 2 to 5 while it is in the hand, so the check below can tell its
         // current damage from the printed one.
         sun->IncreaseDamage(3);
         g.PlayFillers(1, C::YELLOW);
         EXPECT_EQ(g.hand->IndexOf(*sun), 0) << "one yellow card is not enough";
         g.PlayFillers(1, C::YELLOW);
         EXPECT_EQ(g.hand->IndexOf(*sun), -1) << "it left the hand";
         // Hero 0 already had a weapon and keeps it. One card arms both of the other heroes.
         EXPECT_EQ(g.Hero(0)->battlerWeapon->cardData->GetName(), "Axe");
         for (int i : {1, 2}) {
           ASSERT_TRUE(g.Armed(g.Hero(i)));
           EXPECT_EQ(g.Hero(i)->battlerWeapon->cardData->GetName(), "Sun");
           EXPECT_EQ(g.Damage(g.Hero(i)), 5) << "the card's values";
         }
         // With every hero armed, one random hero gets it instead.
         EffectFixture h;
         for (int i = 0; i < 3; ++i) h.Equip(h.Hero(i), Axe());
         h.AddToHand(
             EffectFixture::Weapon("Sun", W::RANGED, 2, 3, {effect(T::AUTO_EQUIP_TWO_YELLOW)}, C::YELLOW));
         h.PlayFillers(2, C::YELLOW);
         // Any of the three may have received it, so the test counts the Suns. Exactly one is
         // allowed, and the card must have left the hand.
         int suns = 0;
         for (int i = 0; i < 3; ++i) suns += h.Hero(i)->battlerWeapon->cardData->GetName() == "Sun";
         EXPECT_EQ(suns, 1);
         EXPECT_EQ(h.HandSize(), 0);
       }},
  };
  return cases;
}

EFFECT_CASES(OnCardDiscardedEffect) {
  using T = OnCardDiscardedEffect::TYPE;
  // The value is 1 unless given, so one bonus takes the Axe from 3 to 4.
  static const auto carry = [](EffectFixture& f, T type, int value = 1) {
    f.Equip(f.Hero(0), Axe());
    f.Implant(f.Hero(0), Make<OnCardDiscardedEffect>([&](OnCardDiscardedEffect& e) {
                e.type = type;
                e.value = value;
              }));
  };
  static const auto discard = [](EffectFixture& f, C color) {
    // The card has to enter the hand before it can be discarded. If no effect claims it, it ends
    // up in the deck, and some cases check the deck's size for that reason.
    f.hand->Discard(*f.AddToHand(EffectFixture::Card("Card", CardData::TYPE::STANDARD, color, 1)));
  };
  static const std::vector<effecttest::EffectCase> cases = {
      {"REMOVED",
       [](EffectFixture& f) {
         carry(f, T::REMOVED);
         discard(f, C::RED);
         // This type does nothing: the damage stays at 3 and the discard goes its normal way.
         EXPECT_EQ(f.Damage(f.Hero(0)), 3);
         EXPECT_EQ(f.hand->deck.size(), 1u) << "back to the draw pile as usual";
       }},
      {"BOOST_DAMAGE_RED",
       [](EffectFixture& f) {
         carry(f, T::BOOST_DAMAGE_RED);
         // Both colours are discarded and one may count: 3 + 1 = 4, while counting both would give
         // 5.
         discard(f, C::BLUE);
         discard(f, C::RED);
         EXPECT_EQ(f.Damage(f.Hero(0)), 4);
       }},
      {"BOOST_DAMAGE_BLUE",
       [](EffectFixture& f) {
         carry(f, T::BOOST_DAMAGE_BLUE);
         // The same two discards as in the red case, in which the blue card alone must count now.
         discard(f, C::BLUE);
         discard(f, C::RED);
         EXPECT_EQ(f.Damage(f.Hero(0)), 4);
       }},
      {"HEAL",
       [](EffectFixture& f) {
         carry(f, T::HEAL, 3);
         // The damage leaves room to heal: 20 - 5 + 3 = 18. The discarded card has no colour, so
         // the effect is not tied to one.
         f.Hero(0)->battlerHealth->ApplyDamage(5, nullptr, nullptr);
         discard(f, C::NONE);
         EXPECT_EQ(f.Health(f.Hero(0)), 18);
       }},
      {"BLOCK",
       [](EffectFixture& f) {
         carry(f, T::BLOCK, 3);
         discard(f, C::NONE);
         EXPECT_EQ(f.Block(f.Hero(0)), 3);
       }},
      {"EQUIP",
       [](EffectFixture& f) {
         carry(f, T::EQUIP);
         discard(f, C::NONE);
         EXPECT_EQ(f.hand->deck.size(), 1u) << "not a weapon: back to the pile";
         CardCore* gun = f.AddToHand(Gun());
         // Raises the Gun to 5 in the hand, to show that the equipped weapon keeps the card's
         // current damage and not the printed 3. It also replaces the Axe that hero 0 was wearing.
         gun->IncreaseDamage(2);
         f.hand->Discard(*gun);
         EXPECT_EQ(f.Hero(0)->battlerWeapon->cardData, Gun());
         EXPECT_EQ(f.Damage(f.Hero(0)), 5);
         // The 1 is still the card from the first discard. A Gun that was both equipped and
         // returned to the deck would make it 2.
         EXPECT_EQ(f.hand->deck.size(), 1u) << "answers false: the card skips the deck";
       }},
      {"BOOST_DAMAGE",
       [](EffectFixture& f) {
         carry(f, T::BOOST_DAMAGE, 2);
         // Green is neither of the colours with a type of its own, so this bonus applies without
         // regard to colour: 3 + 2 = 5.
         discard(f, C::GREEN);
         EXPECT_EQ(f.Damage(f.Hero(0)), 5);
       }},
  };
  return cases;
}

EFFECT_CASES(OnDiscardedEffect) {
  static const std::vector<effecttest::EffectCase> cases = {
      {"REDUCE_COST",
       [](EffectFixture& f) {
         // Here the discarded card itself carries the effect, not a hero, so no implant or weapon
         // is needed.
         CardCore* card = f.AddToHand(
             EffectFixture::Card("Stubborn", CardData::TYPE::STANDARD, C::NONE, 3,
                                 {Make<OnDiscardedEffect>([](OnDiscardedEffect& e) { e.value = 1; })}));
         // The cost goes 3, 2, 1, 0, and the fourth discard shows that it does not fall below 0.
         // Discarding the same card again works because it never leaves the hand.
         for (int i = 0; i < 4; ++i) f.hand->Discard(*card);
         f.Settle();
         EXPECT_EQ(f.hand->IndexOf(*card), 0) << "stays in the hand";
         EXPECT_EQ(card->cost, 0);
         EXPECT_TRUE(f.hand->deck.empty());
       }},
  };
  return cases;
}

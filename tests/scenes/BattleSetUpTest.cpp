/*
 * Tests the phase before the first turn, in which hero cards are dealt and put into slots, and the
 * step from there into the battle. SetUp only fills the run and leaves Start to each test, so a
 * test can still change the crew, the battle index or the themes. A hero is in one of two places,
 * the crew hand or a slot, and the tests check both after a move. The short waits let a dropped
 * card finish its way before its slot is read.
 */
#include <gtest/gtest.h>

#include "AudioManager/ThemeManager.h"
#include "Player/ActorCard.h"
#include "support/BattleFixture.h"

namespace {

class BattleSetUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.run.crew = {CrewMember("ACE"), CrewMember("BEA"), CrewMember("CID")};
    f.run.deck = {"Knife", "Spark", "Spark", "Flare", "Heavy", "Pistol"};
    f.Wave("OneGrunt");
  }
  BattleFixture f;
};

TEST_F(BattleSetUpTest, DealsTheCrewAndPlacesByDragAndByClick) {
  f.Start();
  ASSERT_TRUE(f.InState(StartState::instance));
  ASSERT_EQ(f.Player().playerCrewHand->cards.size(), 3u);
  EXPECT_FALSE(f.Find("Canvas/Bottom")->IsActiveSelf());
  EXPECT_TRUE(f.Find("Canvas/FinishSelection")->IsActiveSelf());

  // Drag the first hero card onto the middle slot.
  f.DragTo(f.HeroCard(0), *f.Hero(1).emptyButton);
  f.Advance(0.35);
  EXPECT_EQ(f.Hero(1).GetName(), "ACE");
  EXPECT_EQ(f.Player().playerCrewHand->cards.size(), 2u);

  // Click a hero card, then the top slot.
  f.Click(&f.HeroCard(0));
  // A mouse click on a hero card does nothing by itself; the click path is for controllers.
  EXPECT_EQ(f.Player().GetActiveCard(), nullptr);
  // Calls the handler directly to pick the card up, after which a click on the slot places it.
  f.Player().playerCrewHand->cards[0]->HandleClick();
  f.Click(f.Hero(0).emptyButton.Get());
  f.Advance(0.35);
  EXPECT_EQ(f.Hero(0).GetName(), "BEA");
  EXPECT_EQ(f.Player().playerCrewHand->cards.size(), 1u);
}

TEST_F(BattleSetUpTest, DroppingOnAnOccupiedSlotSwapsAndClickingSendsTheHeroBack) {
  f.Start();
  f.DragTo(f.HeroCard(0), *f.Hero(0).emptyButton);
  f.Advance(0.35);
  ASSERT_EQ(f.Hero(0).GetName(), "ACE");
  // Slot 0 is taken, so the drop goes on the portrait there and not on the empty slot's button.
  f.DragTo(f.HeroCard(0), *f.Hero(0).portrait);
  f.Advance(0.35);
  EXPECT_EQ(f.Hero(0).GetName(), "BEA");
  // A reference, so the size check at the end sees the hand after the click as well.
  auto& hand = f.Player().playerCrewHand->cards;
  ASSERT_EQ(hand.size(), 2u);
  EXPECT_EQ(hand.back()->crewMember->crewName, "ACE");  // back at the right end

  f.Click(f.Hero(0).accessibleButton.Get());
  EXPECT_FALSE(f.Hero(0).IsAlive());
  EXPECT_EQ(hand.size(), 3u);
}

TEST_F(BattleSetUpTest, FinishNeedsAHeroAndHidesEmptySlots) {
  f.Start();
  f.Click("Canvas/FinishSelection");
  // With no hero in a slot the button leaves the state as it was.
  EXPECT_TRUE(f.InState(StartState::instance));

  // The second hero goes into the lowest slot, which leaves both slots above empty for the move
  // up.
  f.DragTo(f.HeroCard(1), *f.Hero(2).emptyButton);
  f.Advance(0.35);
  f.FinishSetUp();
  EXPECT_TRUE(f.InState(PlayerState::instance));
  EXPECT_EQ(f.Player().turn, 1);
  // The placed hero moves up to the top; the empty slots are hidden.
  EXPECT_EQ(&f.HeroAt(0), &f.Hero(2));
  EXPECT_FALSE(f.Hero(0).IsShown());
  EXPECT_TRUE(f.Find("Canvas/Bottom")->IsActiveSelf());
  // The two heroes who were not placed leave the crew hand when the battle begins.
  EXPECT_EQ(f.Player().playerCrewHand->cards.size(), 0u);
  // The starting deal is five cards out of the deck.
  EXPECT_EQ(f.Hand().HandSize(), 5u);
  EXPECT_EQ(f.Hand().deck.size(), 1u);
}

TEST_F(BattleSetUpTest, ReleasingAHeroCardOutsideAnyZoneKeepsItInTheCrewHand) {
  f.Start();
  f.Drag(f.HeroCard(0), {0, 0});
  f.Advance(0.4);
  EXPECT_EQ(f.Player().playerCrewHand->cards.size(), 3u);
  EXPECT_FALSE(f.Hero(0).IsAlive());
}

TEST_F(BattleSetUpTest, AnInjuredHeroIsDealtButCannotBePlaced) {
  // Zero health is what makes a hero injured, and it must be set before the cards are dealt.
  f.run.crew[1].health = 0;
  f.Start();
  // Cards are dealt in crew order, so index 1 is the hero changed above.
  ActorCard& injured = *f.Player().playerCrewHand->cards[1];
  EXPECT_TRUE(injured.injuredBox->IsActiveSelf());
  f.DragTo(injured.GetNode(), *f.Hero(0).emptyButton);
  f.Advance(0.4);
  EXPECT_FALSE(f.Hero(0).IsAlive());
  EXPECT_EQ(f.Player().playerCrewHand->cards.size(), 3u);
}

TEST_F(BattleSetUpTest, CancelDropsAPickedHeroCard) {
  f.Start();
  f.Player().playerCrewHand->cards[0]->HandleClick();
  ASSERT_NE(f.Player().GetActiveCard(), nullptr);
  EXPECT_TRUE(f.Find("Canvas/SelectOverlay")->IsActiveSelf());
  f.PressKey(engine::Key::Escape);
  EXPECT_EQ(f.Player().GetActiveCard(), nullptr);
  EXPECT_FALSE(f.Find("Canvas/SelectOverlay")->IsActiveSelf());
}

TEST_F(BattleSetUpTest, TheBattlePlaysItsSectorTrackAndFadesItOutWhenLeaving) {
  f.run.themes = {"Chase", "Fight"};
  f.run.zones = {"Snipers|0|0|0", "OneGrunt|0|0|0"};
  // Index 1 picks the second entry of the themes, so "Fight" should be playing and not "Chase".
  f.run.battle = 1;
  f.Start();
  ASSERT_NE(ThemeManager::instance, nullptr);
  EXPECT_EQ(ThemeManager::instance->GetCurrentTrackName(), "Fight Theme");
  EXPECT_TRUE(ThemeManager::instance->IsPlaying());
  f.PlaceCrew();
  f.FinishSetUp();
  f.Foe(0).battlerHealth->health = 0;
  f.EndTurn();
  f.Advance(2.4);  // the overlay with its button shows after 2 s
  EXPECT_TRUE(f.Click("Canvas/Victory/Group/Leave"));
  f.Advance(0.5);
  // Half a second after the click the fade is over and the track has stopped.
  EXPECT_FALSE(ThemeManager::instance->IsPlaying());
  EXPECT_EQ(f.run.battle, 2);
}

}  // namespace

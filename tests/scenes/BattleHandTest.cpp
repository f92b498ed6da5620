/*
 * Runs a real battle scene to check the hand, the deck, energy, draw locks, tutorial hints and
 * keyboard shortcuts. A test fills the run data and starts the scene, usually through Begin, then
 * acts by clicks, keys or direct calls and compares card counts and energy before and after. Two
 * tests set the battle up themselves: one needs several battles, the other changes the zones
 * before the start. Many of the numbers rest on an opening hand of five cards and four energy per
 * turn.
 */
#include <gtest/gtest.h>

#include "Player/PlayerManaView.h"
#include "engine/ui/Text.h"
#include "support/BattleFixture.h"

namespace {

class BattleHandTest : public ::testing::Test {
 protected:
  // Appends ACE as the only hero, so call it once per test. The run has to be complete before
  // f.Start(); anything a test puts in f.save or f.run for the opening must be set before this
  // call.
  void Begin(std::vector<std::string> deck, const std::string& wave, std::vector<std::string> implants = {}) {
    f.run.crew.emplace_back("ACE");
    f.run.crew.back().implants = std::move(implants);
    f.run.deck = std::move(deck);
    f.Wave(wave);
    f.Start();
    f.PlaceCrew();
    f.FinishSetUp();
  }
  // n must not be negative: the cast to size_t would turn -1 into an enormous count.
  std::vector<std::string> Sparks(int n) { return std::vector<std::string>(static_cast<size_t>(n), "Spark"); }
  BattleFixture f;
};

// Each case needs a battle of its own, so it builds a local fixture and leaves f unstarted.
// BigHand lifts the limit from 7 to 9, but in JailWave the same implant gives 4, not 6: the wave's
// limit wins.
TEST_F(BattleHandTest, HandLimitsByTag) {
  struct Case {
    const char* wave;
    std::vector<std::string> implants;
    int limit;
  };
  const Case cases[] = {{"OneGrunt", {}, 7}, {"OneGrunt", {"BigHand"}, 9}, {"JailWave", {"BigHand"}, 4}};
  for (const Case& c : cases) {
    BattleFixture g;
    g.run.crew.emplace_back("ACE");
    g.run.crew.back().implants = c.implants;
    g.run.deck = Sparks(10);
    g.Wave(c.wave);
    g.Start();
    g.PlaceCrew();
    g.FinishSetUp();
    EXPECT_EQ(g.Hand().GetMaxHandSize(), c.limit) << c.wave;
  }
}

// The opening draw still takes five cards: 8 - 5 leaves 3 in the deck, while only four fit in the
// hand. The fifth is in neither place.
TEST_F(BattleHandTest, AStartingHandLargerThanTheLimitStillTakesItsCardsFromTheDeck) {
  Begin(Sparks(8), "JailWave");
  EXPECT_EQ(f.Hand().HandSize(), 4u);
  EXPECT_EQ(f.Hand().deck.size(), 3u);
}

// PlusOne makes the opening hand 5 + 1 = 6, and the deck counter on screen shows the remaining 10
// - 6 = 4.
TEST_F(BattleHandTest, StartingHandSizes) {
  Begin(Sparks(10), "OneGrunt", {"PlusOne"});
  EXPECT_EQ(f.Hand().HandSize(), 6u);
  EXPECT_EQ(f.Find("Canvas/Bottom/Deck/Count")->GetComponent<engine::Text>()->GetText(), "4");
}

// The deck is rebuilt with the Knife behind two Sparks. Turn 2 draws one card, and with no hero
// armed it is the Knife from the last place, leaving the two Sparks.
TEST_F(BattleHandTest, NobodyArmedDrawsTheFirstWeaponWhereverItIs) {
  Begin(Sparks(6), "OneGrunt");
  f.Hand().deck = {f.Hand().deck[0], f.Hand().deck[0], CollectionManager::instance->GetCardData("Knife")};
  f.EndTurnAndWait();
  ASSERT_EQ(f.Player().turn, 2);
  ASSERT_EQ(f.Hand().HandSize(), 6u);
  EXPECT_EQ(f.Hand().cards.back()->cardData->GetName(), "Knife");
  EXPECT_EQ(f.Hand().deck.size(), 2u);
}

TEST_F(BattleHandTest, ThePaidDrawCostsOneEnergyAndLocksAtZero) {
  Begin(Sparks(10), "OneGrunt");
  // Leaves exactly one energy, enough for a single paid draw.
  f.Mana().ReduceMana(f.Mana().energy - 1);
  ASSERT_TRUE(f.Hand().IsDrawButtonUsable());
  EXPECT_TRUE(f.Click("Canvas/Bottom/DrawCard"));
  EXPECT_EQ(f.Mana().energy, 0);
  EXPECT_EQ(f.Hand().HandSize(), 6u);
  EXPECT_FALSE(f.Hand().IsDrawButtonUsable());
  f.Click("Canvas/Bottom/DrawCard");
  EXPECT_EQ(f.Hand().HandSize(), 6u);
}

// The first paid draw goes through and adds the "temp" lock. The second click changes neither the
// hand nor the energy, which stays at 4 - 1 = 3, so it is the lock that refuses and not a lack of
// energy.
TEST_F(BattleHandTest, ARestrictedDrawLocksForTheTurnOnly) {
  Begin(Sparks(12), "OneGrunt", {"DrawLimiter"});
  f.Click("Canvas/Bottom/DrawCard");
  EXPECT_EQ(f.Hand().HandSize(), 6u);
  EXPECT_EQ(f.Hand().drawLocks, std::vector<std::string>{"temp"});
  EXPECT_TRUE(f.Find("Canvas/Bottom/DrawCard/Lock")->IsActiveSelf());
  f.Click("Canvas/Bottom/DrawCard");
  EXPECT_EQ(f.Hand().HandSize(), 6u);
  EXPECT_EQ(f.Mana().energy, 3);
  // Room in the hand for the next turn's draws.
  f.Hand().Discard(3);
  f.EndTurnAndWait();
  EXPECT_TRUE(f.Hand().drawLocks.empty());
  EXPECT_FALSE(f.Find("Canvas/Bottom/DrawCard/Lock")->IsActiveSelf());
  EXPECT_TRUE(f.Hand().IsDrawButtonUsable());
  // A named lock stays until it is removed by name.
  f.Hand().AddDrawLock("permanent");
  f.EndTurnAndWait();
  EXPECT_FALSE(f.Hand().IsDrawButtonUsable());
  f.Hand().RemoveDrawLock("permanent");
  EXPECT_TRUE(f.Hand().IsDrawButtonUsable());
}

// Only one of the six cards is not Sticky, so an opening hand of five holds at least four and
// FindInHand cannot come back empty. The refused card leaves hand and deck sizes unchanged, but
// both discard counters still go up.
TEST_F(BattleHandTest, ARefusedDiscardBouncesBackYetCounts) {
  Begin({"Sticky", "Sticky", "Sticky", "Sticky", "Sticky", "Spark"}, "OneGrunt");
  CardCore& sticky = *f.FindInHand("Sticky");
  const size_t deck = f.Hand().deck.size();
  f.Hand().Discard(sticky);
  f.Advance(0.7);
  EXPECT_EQ(f.Hand().HandSize(), 5u);
  EXPECT_NE(f.FindInHand("Sticky"), nullptr);
  EXPECT_EQ(f.Hand().deck.size(), deck);
  EXPECT_EQ(f.Hand().discardedThisTurn, 1);
  EXPECT_EQ(f.Hand().discardedThisBattle, 1);
  EXPECT_NEAR(Display::GetAlpha(engine::Ref<engine::Node>(&f.NodeOf(&sticky))), 1.0f, 0.01f);
}

TEST_F(BattleHandTest, ADiscardedDeckCardReturnsToTheDeck) {
  Begin(Sparks(6), "OneGrunt");
  const size_t deck = f.Hand().deck.size();
  f.Hand().Discard(f.HandCard(0).Card());
  f.Advance(0.5);
  EXPECT_EQ(f.Hand().HandSize(), 4u);
  EXPECT_EQ(f.Hand().deck.size(), deck + 1);
}

// The deck is exactly the opening hand, so each named card can be played. Only the first red card
// counts as a colour change.
TEST_F(BattleHandTest, EnergyColourFollowsColouredCardsAndRefillsEachTurn) {
  Begin({"Spark", "Flare", "Zap", "Sticky", "Spark"}, "OneGrunt");
  const PlayerManaView& view = *f.Find("Canvas/Bottom")->GetComponent<PlayerManaView>();
  auto shown = [&](const char* path) { return engine::Ref<engine::Node>(f.Find(path)); };
  f.PlayUntargeted("Spark");
  EXPECT_EQ(f.Mana().color, CardData::COLOR::RED);
  EXPECT_EQ(f.Mana().colorChanges, 1);
  // The pool shows what the rules did, as they did it.
  const std::string spent = std::to_string(f.Mana().energy) + "/4";
  EXPECT_EQ(Display::GetText(shown("Canvas/Bottom/Energy/Plate/Text")), spent);
  EXPECT_NE(Display::GetText(shown("Canvas/Bottom/Energy/Label")).find(spent), std::string::npos);
  EXPECT_EQ(Display::GetSprite(shown("Canvas/Bottom/Energy")), view.redEnergy);
  f.PlayUntargeted("Flare");
  EXPECT_EQ(f.Mana().colorChanges, 1);
  f.PlayUntargeted("Sticky");
  EXPECT_EQ(f.Mana().color, CardData::COLOR::RED);
  // The bonus goes past the maximum: 2 energy left plus 3 shows as 5/4.
  f.Mana().IncreaseEnergy(3);
  EXPECT_EQ(f.Mana().energy, 5);
  EXPECT_EQ(Display::GetText(shown("Canvas/Bottom/Energy/Plate/Text")), "5/4");
  EXPECT_EQ(Display::GetText(shown("Canvas/Bottom/Energy/Bonus/Text")), "+3");
  // Underload pays once: the next turn starts with 4 + 1 = 5, the one after with 4 again.
  f.Mana().Underload(1);
  f.EndTurnAndWait();
  EXPECT_EQ(f.Mana().energy, 5);
  EXPECT_EQ(f.Mana().colorChanges, 0);
  f.EndTurnAndWait();
  EXPECT_EQ(f.Mana().energy, 4);
}

TEST_F(BattleHandTest, AnItemFromTheDeckIsUsedUpForTheRun) {
  Begin({"Medkit", "Medkit", "Medkit", "Medkit", "Medkit"}, "OneGrunt");
  f.PlayUntargeted("Medkit");
  EXPECT_EQ(f.run.deck.size(), 4u);
  EXPECT_EQ(f.run.totalCards, 1);
}

TEST_F(BattleHandTest, TheFirstEndTurnWithEnergyLeftShowsThePaidDrawHint) {
  // The list names hints already seen. "drawCard" is left out, so the first end of turn opens that
  // hint and the turn goes on; the second one ends it.
  f.save.settings.tutorials = {"start", "energy", "enemyAttack"};
  Begin(Sparks(6), "OneGrunt");
  f.EndTurn();
  EXPECT_TRUE(f.InState(PlayerState::instance));
  EXPECT_TRUE(f.Find("Canvas/Tutorial_drawCard")->IsActiveSelf());
  f.Click("Canvas/Tutorial_drawCard/Done");
  f.EndTurn();
  EXPECT_TRUE(f.InState(EnemyState::instance));
}

TEST_F(BattleHandTest, AHintOverTheTurnHoldsItsShortcutsUntilCancelClosesIt) {
  f.save.settings.tutorials = {"start", "energy", "drawCard"};
  f.run.crew.emplace_back("ACE");
  f.run.deck = Sparks(10);
  f.Wave("OneGrunt");
  // Begin cannot be used here: the run needs a second zone entry before the start, so that battle
  // 1 exists.
  f.run.zones.push_back(f.run.zones[0]);
  f.run.battle = 1;
  f.Start();
  f.PlaceCrew();
  f.FinishSetUp();
  engine::Node* hint = f.Find("Canvas/Tutorial_enemyAttack");
  ASSERT_TRUE(hint->IsActiveSelf());
  f.PressKey(engine::Key::E);
  EXPECT_TRUE(f.InState(PlayerState::instance));
  f.PressKey(engine::Key::Escape);
  EXPECT_FALSE(hint->IsActiveSelf());
  f.PressKey(engine::Key::E);
  EXPECT_TRUE(f.InState(EnemyState::instance));
}

TEST_F(BattleHandTest, ShortcutsDrawEndTheTurnCancelAndReadTheEnergy) {
  Begin(Sparks(10), "OneGrunt");
  f.PressKey(engine::Key::D);
  EXPECT_EQ(f.Hand().HandSize(), 6u);
  EXPECT_EQ(f.Mana().energy, 3);
  // Drops earlier speech, so only the answer to the R key can match.
  f.Reader().ClearSpoken();
  f.PressKey(engine::Key::R);
  EXPECT_TRUE(f.Said("Energy 3/4") || f.Said("ENERGY 3/4"));
  f.PressKey(engine::Key::E);
  EXPECT_TRUE(f.InState(EnemyState::instance));
}

}  // namespace

#include <gtest/gtest.h>

#include "States/StatsState.h"
#include "Utils/SaveSystem.h"
#include "engine/ui/Text.h"
#include "support/BattleFixture.h"

namespace {

class BattleEndTest : public ::testing::Test {
 protected:
  void Begin(std::vector<std::string> crew, std::vector<std::string> deck, const std::string& wave) {
    for (const auto& name : crew) f.run.crew.emplace_back(name);
    f.run.deck = std::move(deck);
    f.Wave(wave);
    f.Start();
    f.PlaceCrew();
    f.FinishSetUp();
  }
  // Compares whole lines, so the text has to match exactly.
  bool LoggedLine(const std::string& line) const {
    return std::find(f.Logged.begin(), f.Logged.end(), line) != f.Logged.end();
  }
  BattleFixture f;
};

TEST_F(BattleEndTest, ATurnLimitCountsDownAndItsLastTurnEndsInDefeat) {
  // Vouchers belong to the run and have to be there before Begin starts the battle.
  f.run.vouchers = {"TurnLimit"};
  Begin({"ACE"}, std::vector<std::string>(12, "Sticky"), "TankWave");
  EXPECT_EQ(f.Player().turnsLimit, 6);
  auto cards = [this] { return f.Find("Canvas/Top/Cards")->GetComponent<engine::Text>()->GetText(); };
  EXPECT_EQ(cards(), "TURNS_LEFT: 6");
  // Five full rounds lead from turn 1 to turn 6.
  for (int turn = 1; turn < 6; ++turn) f.EndTurnAndWait();
  ASSERT_EQ(f.Player().turn, 6);
  // The count includes the turn being played: 6 - 6 + 1 = 1.
  EXPECT_EQ(cards(), "TURNS_LEFT: 1");
  const int enemyTurns = f.Enemies().turn;
  f.EndTurn();
  EXPECT_TRUE(f.InState(DefeatState::instance));
  // The enemy turn counter still moves on by one, although the state goes to defeat and no enemy
  // turn is announced.
  EXPECT_EQ(f.Enemies().turn, enemyTurns + 1);
  // Earlier rounds may have spoken the same words, so what matters is that they are not the last
  // thing said.
  EXPECT_FALSE(f.Said("ENEMY_TURN") && f.Reader().Spoken().back().text == "ENEMY_TURN");
}

TEST_F(BattleEndTest, ADefeatEndsAndSavesTheRunAtOnceThenLeavesForItsSummary) {
  Begin({"ACE"}, std::vector<std::string>(6, "Spark"), "BruteWave");
  f.EndTurnAndWait();
  ASSERT_TRUE(f.InState(DefeatState::instance));
  EXPECT_EQ(f.run.zone, -1);
  ASSERT_TRUE(DefeatState::instance->saved);
  auto stored = SaveSystem(f.saveFolder, VEXLANE_SAVE_KEY).LoadGame();
  ASSERT_TRUE(stored.has_value());
  ASSERT_TRUE(stored->standardData.has_value());
  EXPECT_EQ(stored->standardData->zone, -1);
  EXPECT_TRUE(f.Find("Canvas/Defeat")->IsActiveSelf());
  f.Advance(0.5 + 3 * 0.5 + 2.0 + 0.1);
  EXPECT_TRUE(LoggedLine("Unknown scene: RunSummaryScene"));
  // Nothing leaves a finished battle.
  f.Machine().ChangeState(PlayerState::instance);
  EXPECT_TRUE(f.InState(DefeatState::instance));
}

// A run saved with nobody able to fight (older versions let the last hero fall with the last enemy
// and carried on) is lost when its next battle sets up, and the saved file says so.
TEST_F(BattleEndTest, ACrewWithNobodyAbleToFightLosesItsBattleAtTheSetUp) {
  for (const char* name : {"ACE", "BEA"}) f.run.crew.emplace_back(name);
  for (auto& member : f.run.crew) member.health = 0;
  f.run.deck = std::vector<std::string>(6, "Spark");
  f.Wave("OneGrunt");
  f.Start();
  ASSERT_TRUE(f.InState(DefeatState::instance));
  EXPECT_TRUE(LoggedLine("No hero of the crew can fight: the battle is lost"));
  auto stored = SaveSystem(f.saveFolder, VEXLANE_SAVE_KEY).LoadGame();
  ASSERT_TRUE(stored.has_value() && stored->standardData.has_value());
  EXPECT_EQ(stored->standardData->zone, -1);
}

TEST(BattleEndRules, TheLastEnemyFallingWithAHeroWinsOnlyWhileAnotherHeroStands) {
  // The hero burns to death on the move that kills the last enemy: both checks follow 0.2 s later,
  // the enemy's first. With nobody left standing the run could not place a hero in its next battle.
  struct Case {
    std::vector<std::string> crew;
    bool won;
  };
  for (const Case& c : {Case{{"ACE", "BEA"}, true}, Case{{"ACE"}, false}}) {
    BattleFixture f;
    for (const auto& name : c.crew) f.run.crew.emplace_back(name);
    f.run.deck = std::vector<std::string>(5, "Cannon");
    f.Wave("OneGrunt");
    f.Start();
    f.PlaceCrew();
    f.FinishSetUp();
    Battler& ace = f.Hero(0);
    ace.battlerHealth->health = 2;
    ace.battlerHealth->AddBurn(5);
    f.PlayOn("Cannon", ace);
    f.Attack(ace, f.Foe(0));
    EXPECT_FALSE(f.Foe(0).IsAlive());
    EXPECT_FALSE(ace.IsAlive());
    EXPECT_EQ(f.InState(VictoryState::instance), c.won) << c.crew.size();
    EXPECT_EQ(f.InState(DefeatState::instance), !c.won) << c.crew.size();
    EXPECT_EQ(f.run.zone, c.won ? 0 : -1) << c.crew.size();
  }
}

TEST_F(BattleEndTest, EndingTheTurnWithNoEnemyLeftIsAVictory) {
  Begin({"ACE"}, std::vector<std::string>(6, "Spark"), "OneGrunt");
  // Writing the field skips ApplyDamage, so the death goes unnoticed until the end of the turn
  // looks for living enemies.
  f.Foe(0).battlerHealth->health = 0;
  f.EndTurn();
  EXPECT_TRUE(f.InState(VictoryState::instance));
}

TEST_F(BattleEndTest, TheKillBonusNeedsTwoOrThreeKillsInOneTurn) {
  struct Case {
    int kills;
    int credits;
  };
  // Four kills pay nothing extra: the bonus is tied to exactly two or three. The totals are 50, 60
  // and 40 credits.
  for (const Case c : {Case{2, 10}, Case{3, 20}, Case{4, 0}}) {
    // A new fixture for each case, since a won battle cannot be left for another.
    BattleFixture g;
    g.run.crew.emplace_back("ACE");
    g.run.deck = std::vector<std::string>(6, "Spark");
    g.Wave("OneGrunt");
    g.Start();
    g.PlaceCrew();
    g.FinishSetUp();
    g.Player().killsThisTurn = c.kills;
    g.Foe(0).battlerHealth->health = 0;
    g.EndTurn();
    ASSERT_TRUE(g.InState(VictoryState::instance));
    // 10 for the win and 30 for turn 1, besides the kills.
    EXPECT_EQ(g.run.credits, 40 + c.credits) << c.kills;
  }
}

TEST_F(BattleEndTest, AToughVoucherPaysOnceAndIsUsedUp) {
  f.run.vouchers = {"Tough"};
  f.run.crew.emplace_back("ACE");
  f.run.deck = std::vector<std::string>(6, "Spark");
  // The second sector's first battle.
  f.run.zones = std::vector<std::string>(5, "OneGrunt|0|0|0");
  f.run.zone = 1;
  f.Start();
  f.PlaceCrew();
  f.FinishSetUp();
  // Row 1 of the health table in sector 1 (row 0 would give 10 + 5).
  EXPECT_EQ(f.Foe(0).battlerHealth->maxHealth, 10 + 6);
  EXPECT_EQ(f.Enemies().damageMultiplier, 1);
  f.Foe(0).battlerHealth->health = 0;
  f.EndTurn();
  EXPECT_EQ(f.run.credits, 10 + 30 + 25);
  EXPECT_TRUE(f.run.vouchers.empty());
}

TEST_F(BattleEndTest, TheFinalBossGoesToTheCredits) {
  Begin({"ACE"}, std::vector<std::string>(6, "Spark"), "THE_PHANTOM");
  EXPECT_TRUE(VictoryState::instance->finalBoss);
  f.Foe(0).battlerHealth->ApplyDamage(1000, nullptr, nullptr);
  f.Advance(0.3);
  // The current state is compared with the StatsState on its own node, so this holds only if that
  // very component is running.
  EXPECT_TRUE(f.Machine().currentState->GetNode().GetComponent<StatsState>() ==
              f.Machine().currentState.Get());
  f.Advance(5.1);
  EXPECT_TRUE(LoggedLine("Unknown scene: CreditsScene"));
}

TEST_F(BattleEndTest, AnEnemyKilledWithoutASourceSharesItsExperience) {
  Begin({"ACE", "BEA", "CID"}, std::vector<std::string>(6, "Spark"), "TwoGrunts");
  f.Foe(0).battlerHealth->ApplyDamage(100, nullptr, nullptr);
  // The division drops the remainder, so 9 of the 10 points are handed out.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(f.Hero(i).crewMember->xp, 3);  // 10 / 3, rounded down
  f.Advance(0.3);
  // The loot falls into the hand even when it is full.
  EXPECT_NE(f.FindInHand("Loot"), nullptr);
}

}  // namespace

// A battle nobody sees: no scene, no views, no clock. It is played to its end by the battle policy
// and plays the same again from the same seed.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "Cards/Effects/StandardEffects.h"
#include "Data/SaveData.h"
#include "Player/PlayerState.h"
#include "Scenes/HeadlessBattle.h"
#include "States/Battle.h"
#include "Utils/CollectionManager.h"
#include "bot/BattlePolicy.h"
#include "engine/core/World.h"
#include "support/DataFixtures.h"

namespace {

TEST(UnseenBattle, IsPlayedToItsEndWithNoClockAndPlaysTheSameFromTheSameSeed) {
  datatest::LogCapture quiet;
  CollectionManager catalog(VEX_TEST_RESOURCES, StandardEffects::Registry());
  ASSERT_EQ(CollectionManager::instance, &catalog);
  std::map<std::string, int> results;
  for (const char* difficulty : {"NORMAL", "HARD", "EXPERT", "NIGHTMARE"}) {
    for (int seed = 1; seed <= 12; ++seed) {
      const int zone = seed % 3;
      const int battle = seed % 4;
      bot::BattlePolicy policy(0);
      engine::World world;
      const bot::BattleRecord first = policy.PlayUnseenBattle(world, difficulty, seed, zone, battle);
      EXPECT_EQ(world.GetTime().time, 0.0) << "an unseen battle needs no clock";
      ++results[first.result];
      EXPECT_NE(first.result, "unfinished") << difficulty << " seed " << seed;
      EXPECT_GT(first.turns, 0);
      for (int health : first.crewHealth) EXPECT_GE(health, -1);
      engine::World again;
      const bot::BattleRecord second =
          bot::BattlePolicy(0).PlayUnseenBattle(again, difficulty, seed, zone, battle);
      EXPECT_EQ(second.ToJson().dump(), first.ToJson().dump()) << difficulty << " seed " << seed;
    }
  }
  EXPECT_GT(results["victory"], 0);
  EXPECT_GT(results["defeat"], 0);
}

// A challenge's turn limit holds with nobody watching too: the battle is lost as the enemies' turn
// after the sixth begins, heroes standing or not (it was read only when a scene started the turn).
TEST(UnseenBattle, AChallengesTurnLimitLosesTheBattleAfterTheSixthTurn) {
  datatest::LogCapture quiet;
  CollectionManager catalog(VEX_TEST_RESOURCES, StandardEffects::Registry());
  std::optional<SaveData> run = bot::BattlePolicy::NewRun("NORMAL", 3, 0, 0);
  ASSERT_TRUE(run);
  run->GetData().vouchers = {"TimeChallenge"};
  engine::World world;
  Battle& battle = HeadlessBattle::Build(world, *run, &catalog, false);
  ASSERT_TRUE(HeadlessBattle::Begin(battle, *run));
  PlayerState& player = *battle.Player();
  // Nothing played: the enemies cannot fell a fresh crew in six turns.
  for (int turn = 1; turn <= 6 && player.IsActive(); ++turn) {
    EXPECT_EQ(player.turn, turn);
    player.EndTurn();
    battle.Settle();
  }
  EXPECT_TRUE(battle.lost);
  EXPECT_FALSE(battle.Crew().empty());
  EXPECT_FALSE(player.IsActive());
}

}  // namespace

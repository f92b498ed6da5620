// The recorded battles (tests/game/fixtures/battle-corpus.jsonl, written by `vexlane-tool battle
// record --seeds 1-1000`) come out the same when played again: a change to the battle's code that
// changes what the rules do shows here, with the seed that shows it. A change meant to alter the
// rules records the corpus again and says why in its commit.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Cards/Effects/StandardEffects.h"
#include "Data/GameSettings.h"
#include "Scenes/GameServices.h"
#include "Utils/CollectionManager.h"
#include "Utils/SaveSystem.h"
#include "bot/BattlePolicy.h"
#include "engine/core/World.h"
#include "support/DataFixtures.h"

namespace {

std::vector<bot::BattleRecord> ReadCorpus() {
  std::vector<bot::BattleRecord> records;
  std::ifstream file(VEX_BATTLE_CORPUS);
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    if (line.empty()) continue;
    auto record = bot::BattleRecord::FromJson(nlohmann::json::parse(line, nullptr, false),
                                              "battle-corpus.jsonl:" + std::to_string(number));
    if (record) records.push_back(*record);
  }
  return records;
}

// Every 25th battle: forty battles, ten of each difficulty, over every battle of a sector, with
// victories and defeats among them.
void ExpectTheSampleToPlayAsRecorded(engine::World& world) {
  const std::vector<bot::BattleRecord> corpus = ReadCorpus();
  ASSERT_EQ(corpus.size(), 1000u) << "the corpus is " VEX_BATTLE_CORPUS;
  bot::BattlePolicy policy(0.1);
  for (size_t i = 0; i < corpus.size(); i += 25) {
    const bot::BattleRecord& expected = corpus[i];
    const bot::BattleRecord played =
        policy.PlayBattle(world, expected.difficulty, VEX_TEST_RESOURCES, static_cast<int>(expected.seed),
                          expected.zone, expected.battle);
    EXPECT_EQ(played.ToJson().dump(), expected.ToJson().dump()) << "seed " << expected.seed;
  }
}

TEST(BattleCorpus, ASampleOfTheRecordedBattlesPlaysTheSame) {
  datatest::TempDir data;
  datatest::ScopedPlatform platform(data.Path());
  datatest::LogCapture quiet;
  engine::World world;
  ExpectTheSampleToPlayAsRecorded(world);
}

// The pace changes only how fast the battle is shown: at 3x, chosen in the saved settings as a
// player chooses it, the policy waits the same game time for what the battle shows while each frame
// of real time carries three times as much of it, and every battle still ends as recorded at 1x.
TEST(BattleCorpus, AtThreeTimesTheSpeedTheSampleStillPlaysAsRecorded) {
  datatest::TempDir data;
  datatest::ScopedPlatform platform(data.Path());
  datatest::LogCapture quiet;
  GameSettings fast;
  fast.gameSpeed = 300;
  ASSERT_TRUE(SaveSystem().SaveSettings(fast));
  engine::World world;
  world.GetService<GameServices>().LoadStoredData();
  ASSERT_EQ(world.GetTime().speed, 3);
  ExpectTheSampleToPlayAsRecorded(world);
  EXPECT_EQ(world.GetTime().speed, 3);
}

// With nobody watching (no scene, no views, no clock) the same seeds give the same battles: the
// views draw from a stream of their own, what the scene spreads over its beats runs in the beats'
// order, and the victory pays its bonuses as the rule it is.
TEST(BattleCorpus, UnseenTheSampleEndsAsRecorded) {
  datatest::LogCapture quiet;
  CollectionManager catalog(VEX_TEST_RESOURCES, StandardEffects::Registry());
  const std::vector<bot::BattleRecord> corpus = ReadCorpus();
  ASSERT_EQ(corpus.size(), 1000u);
  for (size_t i = 0; i < corpus.size(); i += 25) {
    const bot::BattleRecord& expected = corpus[i];
    engine::World world;
    const bot::BattleRecord played = bot::BattlePolicy(0).PlayUnseenBattle(
        world, expected.difficulty, static_cast<int>(expected.seed), expected.zone, expected.battle);
    EXPECT_EQ(world.GetTime().time, 0.0);
    EXPECT_EQ(played.ToJson().dump(), expected.ToJson().dump()) << "seed " << expected.seed;
  }
}

}  // namespace

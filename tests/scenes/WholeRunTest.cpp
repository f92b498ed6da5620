// Whole runs of the shipping game played by the bot through the real scenes, headless: from the
// news through the battles, rewards, shops and bosses to the credits or the defeat, every step
// checked (cards, health, credits, energy, each save against the run in memory). A seed and a
// policy give one run: the same again in a fresh world, and the same from its recorded decisions.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "Data/SaveData.h"
#include "Player/PlayerHand.h"
#include "Scenes/DevEntry.h"
#include "Scenes/GameServices.h"
#include "Utils/SaveSystem.h"
#include "bot/RunChecks.h"
#include "bot/ScenePlayer.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "support/BattleFixture.h"
#include "support/DataFixtures.h"

namespace {

struct Sample {
  const char* difficulty;
  const char* policy;
  uint32_t seed;
};

std::vector<bot::RunOutcome> PlayInAFreshWorld(const std::vector<Sample>& sample, bool replay,
                                               const std::vector<bot::RunOutcome>& recorded = {}) {
  datatest::TempDir data;
  datatest::ScopedPlatform platform(data.Path());
  datatest::LogCapture quiet;
  engine::World world;
  bot::ScenePlayer player(world, VEX_TEST_RESOURCES);
  std::vector<bot::RunOutcome> outcomes;
  for (size_t i = 0; i < sample.size(); ++i) {
    const Sample& run = sample[i];
    outcomes.push_back(
        replay ? player.Play(run.difficulty, run.seed,
                             std::make_unique<bot::ReplayPolicy>(run.policy, recorded[i].decisions))
               : player.Play(run.difficulty, run.seed, run.policy));
  }
  return outcomes;
}

void ExpectSoundAndRepeatable(const std::vector<Sample>& sample) {
  const std::vector<bot::RunOutcome> first = PlayInAFreshWorld(sample, false);
  int battlesWon = 0, saves = 0;
  for (const auto& run : first) {
    EXPECT_TRUE(run.result == "victory" || run.result == "defeat") << run.Line();
    battlesWon += run.battlesWon;
    saves += run.savesChecked;
  }
  EXPECT_GT(battlesWon, 0) << "the sample reaches the rewards and the shop";
  EXPECT_GT(saves, 0) << "the sample reaches save points";
  const std::vector<bot::RunOutcome> again = PlayInAFreshWorld(sample, false);
  const std::vector<bot::RunOutcome> replayed = PlayInAFreshWorld(sample, true, first);
  for (size_t i = 0; i < sample.size(); ++i) {
    EXPECT_EQ(again[i], first[i]) << "played again:\n" << first[i].Line() << "\n" << again[i].Line();
    EXPECT_EQ(replayed[i], first[i]) << "replayed:\n" << first[i].Line() << "\n" << replayed[i].Line();
  }
}

TEST(WholeRun, ReasonedRunsOfEveryDifficultyKeepEveryCheckAndPlayTheSameAgain) {
  ExpectSoundAndRepeatable({{"NORMAL", "reasoned", 8},
                            {"HARD", "reasoned", 13},
                            {"EXPERT", "reasoned", 2},
                            {"NIGHTMARE", "reasoned", 11}});
}

TEST(WholeRun, RandomRunsKeepEveryCheckAndPlayTheSameAgain) {
  ExpectSoundAndRepeatable({{"NORMAL", "random", 1},
                            {"HARD", "random", 2},
                            {"EXPERT", "random", 5},
                            {"NIGHTMARE", "random", 4},
                            {"NORMAL", "random", 6}});
}

// The game's replay plays with a label of its own over every scene: the bot starts its run where
// a player would without switching off what lives across scenes (it hid the label).
TEST(WholeRun, ARunLeavesWhatLivesAcrossScenesShown) {
  datatest::TempDir data;
  datatest::ScopedPlatform platform(data.Path());
  datatest::LogCapture quiet;
  engine::World world;
  engine::Node& label = world.CreateNode("Label");
  world.DontDestroyOnLoad(label);
  bot::ScenePlayer player(world, VEX_TEST_RESOURCES);
  const bot::RunOutcome run = player.Play("NORMAL", 1, "random");
  EXPECT_TRUE(run.result == "victory" || run.result == "defeat") << run.Line();
  EXPECT_TRUE(label.IsActiveSelf());
}

// Run after run in one world: the development entry marks its hints seen once each, so the
// settings a save writes still load (a list grown past 256 entries made every save unreadable
// after some forty bot runs).
TEST(WholeRun, EveryDevelopmentRunKeepsEachSeenHintOnce) {
  datatest::TempDir data;
  datatest::ScopedPlatform platform(data.Path());
  datatest::LogCapture quiet;
  engine::World world;
  auto& entry = world.GetService<DevEntry>();
  ASSERT_TRUE(entry.StartNewRun("NORMAL", VEX_TEST_RESOURCES, 1, "NewsScene"));
  ASSERT_TRUE(entry.StartNewRun("HARD", VEX_TEST_RESOURCES, 2, "NewsScene"));
  const auto& seen = entry.GetSaveData().settings.tutorials;
  for (const char* key : {"start", "energy", "drawCard", "enemyAttack", "shop", "implant"})
    EXPECT_EQ(std::count(seen.begin(), seen.end(), key), 1) << key;
}

// The checks themselves, on a battle of the small fixture content: each fault is named.
class RunChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.run.crew = {CrewMember("ACE")};
    f.run.deck = {"Knife", "Spark", "Spark"};
    f.Wave("OneGrunt");
    f.Start();
    f.PlaceCrew();
    f.FinishSetUp();
    checks.Reset(f.saveFolder / SaveSystem::fileName);
    ASSERT_EQ(checks.Check(f.save), std::nullopt);
  }
  std::string Fault() {
    const auto fault = checks.Check(f.save);
    return fault.value_or("");
  }
  BattleFixture f;
  bot::RunChecks checks;
};

TEST_F(RunChecksTest, EachBrokenRuleIsNamed) {
  struct Case {
    const char* name;
    void (*breakIt)(BattleFixture&);
    const char* says;
  };
  const Case cases[] = {
      {"a card made from nothing", [](BattleFixture& b) { b.Hand().deck.push_back(b.Hand().deck.front()); },
       "cards of the deck in play"},
      {"health over the maximum",
       [](BattleFixture& b) { b.Foe(0).battlerHealth->health = b.Foe(0).battlerHealth->maxHealth + 1; },
       "health"},
      {"health below 0", [](BattleFixture& b) { b.Hero(0).battlerHealth->health = -1; }, "health"},
      {"energy below 0", [](BattleFixture& b) { b.Mana().energy = -1; }, "energy below 0"},
      {"a moved maximum of energy", [](BattleFixture& b) { b.Mana().maxEnergy += 1; }, "maximum moved"},
      {"credits below 0", [](BattleFixture& b) { b.run.credits = -5; }, "credits below 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleFixture& b = f;
    const auto deck = b.Hand().deck;
    const int foe = b.Foe(0).battlerHealth->health, hero = b.Hero(0).battlerHealth->health;
    const int energy = b.Mana().energy, maxEnergy = b.Mana().maxEnergy, credits = b.run.credits;
    c.breakIt(b);
    EXPECT_NE(Fault().find(c.says), std::string::npos) << Fault();
    b.Hand().deck = deck;
    b.Foe(0).battlerHealth->health = foe;
    b.Hero(0).battlerHealth->health = hero;
    b.Mana().energy = energy;
    b.Mana().maxEnergy = maxEnergy;
    b.run.credits = credits;
    EXPECT_EQ(checks.Check(f.save), std::nullopt);
  }
  // A discovered card and the two passed over join the deck: allowed once the chooser is answered.
  f.Hand().deck.push_back(f.Hand().deck.front());
  checks.AddedToDeck(3);
  EXPECT_EQ(checks.Check(f.save), std::nullopt);
}

TEST(RunChecks, ASaveThatDiffersFromTheRunInMemoryIsNamedByItsField) {
  datatest::TempDir data;
  datatest::LogCapture quiet;
  const SaveSystem saves(data.Path(), VEXLANE_SAVE_KEY);
  bot::RunChecks checks;
  checks.Reset(saves.GetPath());
  SaveData save;
  ASSERT_TRUE(saves.SaveGame(save));
  EXPECT_EQ(checks.CheckSaved(save), std::nullopt);
  save.standardData.credits += 7;
  // Nothing written since: the run in memory may move on between save points.
  EXPECT_EQ(checks.CheckSaved(save), std::nullopt);
  SaveData stale = save;
  stale.standardData.credits -= 7;
  ASSERT_TRUE(saves.SaveGame(stale));
  const auto fault = checks.CheckSaved(save);
  ASSERT_TRUE(fault);
  EXPECT_NE(fault->find("differs from the run in memory in: credits"), std::string::npos) << *fault;
  std::ofstream(saves.GetPath()) << "not a save";
  const auto broken = checks.CheckSaved(save);
  ASSERT_TRUE(broken);
  EXPECT_NE(broken->find("does not decode"), std::string::npos) << *broken;
}

}  // namespace

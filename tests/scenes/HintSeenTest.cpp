#include <gtest/gtest.h>

#include <algorithm>

#include "Utils/SaveSystem.h"
#include "support/BattleFixture.h"

namespace {

bool Has(const std::vector<std::string>& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The enemy-move hint, shown in a battle that is then left before any save, is not shown again
// when the program starts anew and the battle is entered again.
TEST(HintSeenTest, AHintSeenInABattleStaysSeenAfterARestart) {
  auto enter = [](BattleFixture& f, const std::vector<std::string>& seen) {
    f.save.settings.tutorials = seen;
    f.run.crew.emplace_back("ACE");
    f.run.deck = std::vector<std::string>(10, "Spark");
    f.Wave("OneGrunt");
    f.run.zones.push_back(f.run.zones[0]);
    f.run.battle = 1;  // the enemy-move hint comes in the second battle
    f.Start();
    f.PlaceCrew();
    f.FinishSetUp();
  };
  std::vector<std::string> stored;
  {
    BattleFixture f;
    enter(f, {"start", "energy", "drawCard"});
    ASSERT_TRUE(f.Find("Canvas/Tutorial_enemyAttack")->IsActiveSelf());
    // Left at once: nothing else is saved, but the settings on disk already know the hint.
    const auto disk = SaveSystem(f.saveFolder, VEXLANE_SAVE_KEY).LoadGame();
    ASSERT_TRUE(disk && disk->settings);
    EXPECT_TRUE(Has(disk->settings->tutorials, "enemyAttack"));
    EXPECT_TRUE(!disk->standardData || disk->standardData->deck.empty()) << "the run is not saved mid-battle";
    stored = disk->settings->tutorials;
  }
  BattleFixture again;
  enter(again, stored);
  EXPECT_FALSE(again.Find("Canvas/Tutorial_enemyAttack")->IsActiveSelf());
}

}  // namespace

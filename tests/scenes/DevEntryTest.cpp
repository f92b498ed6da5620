#include <gtest/gtest.h>

#include <algorithm>

#include "Scenes/DevEntry.h"
#include "Utils/SaveSystem.h"
#include "support/MenuFixture.h"

namespace {

// The bot and the random-input walk start run after run in one program; the save they leave must
// still load, with each skipped hint noted once.
TEST(DevEntry, RunAfterRunLeavesASaveThatLoads) {
  MenuFixture f;
  auto& dev = f.world.GetService<DevEntry>();
  for (int run = 0; run < 45; ++run) {
    ASSERT_TRUE(dev.StartNewRun("NORMAL", VEX_TEST_RESOURCES, 1 + run, "NewsScene"));
    f.Advance(0.1);
  }
  // The next save of the run, read back as the start screen reads it.
  ASSERT_TRUE(SaveSystem().SaveGame(dev.GetSaveData()));
  const auto saved = f.Saved();
  ASSERT_TRUE(saved.has_value());
  ASSERT_TRUE(saved->settings.has_value());
  const auto& tutorials = saved->settings->tutorials;
  for (const char* key : {"start", "energy", "drawCard", "enemyAttack", "shop", "implant"})
    EXPECT_EQ(std::count(tutorials.begin(), tutorials.end(), key), 1) << key;
}

}  // namespace

// Each screen's controls, met as a keyboard player meets them: the arrow keys, through SDL and
// the window's input path, reach every control that can be used, and Return presses each one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Scenes/NewsScene.h"
#include "engine/input/InputService.h"
#include "engine/ui/Button.h"
#include "support/BattleFixture.h"
#include "support/FocusRing.h"
#include "support/FrontFixture.h"
#include "support/MenuFixture.h"
#include "support/ScreenFixture.h"
#include "support/SdlDevices.h"
#include "support/ShopFixture.h"

namespace {

// Walks the screen `open` shows, then presses each button the walk reached on a fresh screen.
void CheckRing(engine::World& world, const std::function<void(SdlDevices&)>& show) {
  SdlDevices keys(world);
  ASSERT_TRUE(keys.IsReady());
  const std::function<void()> open = [&] { show(keys); };
  open();
  ASSERT_FALSE(focusring::Controls(world).empty());
  const std::vector<engine::Node*> reached = focusring::Reach(world, keys);
  EXPECT_EQ(focusring::Missing(world, reached), std::vector<std::string>{})
      << "controls the arrows never reach";
  std::vector<std::string> buttons;
  for (engine::Node* node : reached)
    if (node->GetComponent<engine::Button>()) buttons.push_back(focusring::PathOf(*node));
  EXPECT_EQ(focusring::Unpressed(world, keys, buttons, open), std::vector<std::string>{})
      << "buttons Return does not press";
}

class MenuRingTest : public ::testing::TestWithParam<const char*> {};

TEST_P(MenuRingTest, ArrowsReachEveryControlAndReturnPressesEachButton) {
  MenuFixture f;
  const std::string scene = GetParam();
  CheckRing(f.world, [&](SdlDevices&) {
    if (scene == "CreditsScene") {
      ASSERT_TRUE(f.OpenCredits("NORMAL"));
      f.Advance(8.5);  // the skip button waits a few seconds
    } else {
      f.Open(scene);
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuRingTest,
                         ::testing::Values("CrewScene", "QuestScene", "SettingsScene", "HistoryScene",
                                           "CreditsScene"));

class FrontRingTest : public ::testing::TestWithParam<const char*> {};

TEST_P(FrontRingTest, ArrowsReachEveryControlAndReturnPressesEachButton) {
  FrontFixture f;
  const std::string scene = GetParam();
  CheckRing(f.world, [&](SdlDevices&) { f.Open(scene); });
}

INSTANTIATE_TEST_SUITE_P(Screens, FrontRingTest, ::testing::Values("StartScene", "IntroScene"));

class NewsRingTest : public ::testing::TestWithParam<int> {};

// The sector's report first, then the boss preview Escape brings up after it, then the screen
// under both.
TEST_P(NewsRingTest, ArrowsReachEveryControlAndReturnPressesEachButton) {
  const int skipped = GetParam();
  ScreenFixture f;
  f.Stub("BattleScene");
  // The game's actions, as the program gives them to every scene.
  f.world.GetService<engine::InputService>().SetResourcesFolder(VEX_TEST_RESOURCES);
  CheckRing(f.world, [&](SdlDevices& keys) {
    f.Load(NewsScene::kName, [&f](engine::Scene& scene) { NewsScene::Build(scene, f.save, {}); });
    f.Advance(1);  // the report comes up over the screen
    for (int i = 0; i < skipped; ++i) {
      keys.Press(SDL_SCANCODE_ESCAPE);
      f.Advance(1);
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Screens, NewsRingTest, ::testing::Values(0, 1, 2));

TEST(FocusRingTest, TheShop) {
  ShopFixture f(true);
  CheckRing(f.world, [&](SdlDevices&) {
    // Fresh shelves and credits for each visit: a button pressed before bought its card.
    f.run.credits = 500;
    f.run.shopCards.clear();
    f.run.shopVouchers.clear();
    f.Start();
  });
}

TEST(FocusRingTest, APlayerTurn) {
  BattleFixture f;
  f.run.crew = {CrewMember("ACE"), CrewMember("ACE")};
  f.run.deck = std::vector<std::string>(8, "Knife");
  f.Wave("TwoGrunts");
  CheckRing(f.world, [&](SdlDevices&) {
    f.Start();
    f.PlaceCrew();
    f.FinishSetUp();
  });
}

}  // namespace

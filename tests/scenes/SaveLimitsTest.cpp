// The game never writes a save it would refuse to read: lists filled past what a save may hold
// through the game's own operations stop at the cap, and the file they are saved to loads again.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "Cards/Effects/Challenges.h"
#include "Data/SaveJson.h"
#include "Scenes/DevEntry.h"
#include "Scenes/GameServices.h"
#include "UI/TutorialPopup.h"
#include "Utils/SaveSystem.h"
#include "engine/core/Node.h"
#include "support/DataFixtures.h"
#include "support/EffectFixture.h"
#include "support/ShopFixture.h"

namespace {

TEST(SaveLimits, ShopPurchasesPastTheCapsStopThereAndTheFileLoads) {
  ShopFixture f;
  f.run.credits = 0;
  f.Start();
  // A deck one card short of the cap, then a card and a junk voucher adding five more, and more
  // vouchers than a save keeps.
  f.run.deck.assign(SaveJson::maxDeck - 1, "Pistol");
  const auto junk = effecttest::Make<Challenges>([](Challenges& e) {
    e.type = Challenges::TYPE::JUNK;
    e.value = 5;
  });
  f.Rules().Buy(f.CardSlot(0).GetCard());
  f.Rules().Buy(ShopFixture::Voucher("Debt", {junk}));
  const auto plain = effecttest::Make<Challenges>([](Challenges&) {});
  for (std::size_t i = 0; i < SaveJson::maxNames + 10; ++i)
    f.Rules().Buy(ShopFixture::Voucher("Dare", {plain}));
  f.Frames(1);

  const auto saved = f.Saved();
  ASSERT_TRUE(saved && saved->standardData) << "the shop's last save must load";
  EXPECT_EQ(saved->standardData->deck.size(), SaveJson::maxDeck);
  EXPECT_EQ(saved->standardData->deck.back(), f.CardSlot(0).GetCard()->GetName())
      << "the bought card fills the last place, no junk after it";
  EXPECT_EQ(saved->standardData->vouchers.size(), SaveJson::maxNames);
}

TEST(SaveLimits, HintsSeenPastTheCapAreShownAndTheSettingsStillLoad) {
  ShopFixture f;
  f.Start();
  engine::Scene& scene = f.world.CreateScene("Hints");
  f.world.SetBuildScene(&scene);
  engine::Node& node = f.world.CreateNode("Hint");
  auto& popup = node.AddComponent<TutorialPopup>();
  popup.saveData = &f.save;
  popup.saveFolder = f.saveFolder.string();
  node.SetActive(false);
  f.world.SetBuildScene(nullptr);
  f.world.ActivateScene(scene);

  // Each key once, however often its hint comes up.
  for (int repeat = 0; repeat < 2; ++repeat) {
    for (std::size_t i = 0; i < SaveJson::maxNames + 20; ++i) {
      popup.tutorialKey = "hint" + std::to_string(i);
      popup.Open();
      popup.Close();
    }
  }
  popup.tutorialKey = "one more";
  popup.Open();
  EXPECT_TRUE(node.IsActiveSelf()) << "a full list still shows the hint";

  const auto saved = f.Saved();
  ASSERT_TRUE(saved && saved->settings) << "the settings saved with each hint must load";
  EXPECT_EQ(saved->settings->tutorials.size(), SaveJson::maxNames);
  const auto& seen = saved->settings->tutorials;
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "hint0"), 1);
}

// A development run (the bot's) may carry any seed the generator takes; its save still loads.
TEST(SaveLimits, ARunStartedWithAnySeedSavesAFileThatLoads) {
  datatest::TempDir dir;
  datatest::ScopedPlatform platform{dir.Path()};
  engine::World world;
  constexpr int seed = 2'000'000'000;
  ASSERT_TRUE(world.GetService<DevEntry>().StartNewRun("NORMAL", VEX_TEST_RESOURCES, seed, "StartScene"));
  const SaveSystem system;
  ASSERT_TRUE(system.SaveGame(world.GetService<GameServices>().GetSaveData()));
  const auto loaded = system.LoadGame();
  ASSERT_TRUE(loaded && loaded->standardData);
  EXPECT_EQ(loaded->standardData->runSeed, seed);
  EXPECT_EQ(loaded->standardData->zone, 0);
}

TEST(SaveLimits, CountersStayWithinWhatASaveHolds) {
  const struct {
    int start, added, expected;
  } cases[] = {
      {5, 3, 8},
      {SaveJson::maxCount - 1, 5, SaveJson::maxCount},
      {SaveJson::maxCount, std::numeric_limits<int>::max(), SaveJson::maxCount},
      {2, -7, 0},
  };
  for (const auto& c : cases) {
    int counter = c.start;
    SaveJson::AddCount(counter, c.added);
    EXPECT_EQ(counter, c.expected) << c.start << " + " << c.added;
  }
}

}  // namespace

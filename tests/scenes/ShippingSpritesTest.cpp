// Every scene of the game, built from the shipping content, asks only for sprites the build has
// painted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Cards/CardView.h"
#include "Player/PlayerHand.h"
#include "Player/PlayerState.h"
#include "Scenes/DevEntry.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UIContext.h"
#include "support/DataFixtures.h"
#include "support/SpriteCheck.h"

namespace {

class ShippingSprites : public ::testing::TestWithParam<const char*> {
 protected:
  ShippingSprites() {
    world.GetService<engine::UIContext>().GetSprites().SetFolder(std::string(VEX_TEST_RESOURCES) +
                                                                 "/Sprites");
  }

  // Lets the scene run for a few seconds, drawing it once a second.
  void Play(double seconds) {
    engine::DrawList list;
    for (double t = 0; t < seconds; t += 1.0) {
      world.Advance(1.0);
      world.GetService<engine::UIContext>().BuildDrawList(list);
    }
  }

  datatest::LogCapture log;
  datatest::TempDir dir;
  datatest::ScopedPlatform platform{dir.Path()};
  engine::World world;
};

TEST_P(ShippingSprites, SceneAsksOnlyForPaintedSprites) {
  ASSERT_TRUE(world.GetService<DevEntry>().StartNewRun("NORMAL", VEX_TEST_RESOURCES, 3, GetParam()));
  Play(4);
  if (std::string(GetParam()) == "BattleScene") {
    world.GetService<DevEntry>().PlayOpening();
    Play(2);
  }
  spritecheck::ExpectNoneMissing(world, log.Lines());
}

INSTANTIATE_TEST_SUITE_P(EveryScene, ShippingSprites,
                         ::testing::Values("StartScene", "CrewScene", "IntroScene", "QuestScene",
                                           "SettingsScene", "NewsScene", "BattleScene", "ShopScene",
                                           "InventoryScene", "CreditsScene"));

// A card's value changes pop a box of their colour over it: green, red, blue and yellow.
TEST_F(ShippingSprites, CardValueBoxesOfEveryColourArePainted) {
  ASSERT_TRUE(world.GetService<DevEntry>().StartNewRun("NORMAL", VEX_TEST_RESOURCES, 3));
  Play(4);
  world.GetService<DevEntry>().PlayOpening();
  Play(4);
  ASSERT_NE(PlayerState::instance, nullptr);
  const std::vector<CardCore*> hand = PlayerState::instance->playerHand->GetHandCopy();
  ASSERT_FALSE(hand.empty());
  CardCore& card = *hand.front();
  card.IncreaseDamage(1);
  card.ReduceDamage(1);
  card.IncreaseCost(1);
  card.IncreaseCharges(1);
  Play(2);
  spritecheck::ExpectNoneMissing(world, log.Lines());
}

}  // namespace

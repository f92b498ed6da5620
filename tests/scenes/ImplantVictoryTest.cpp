// The implant chooser of the real battle scene after a sector boss: it opens before the credits are
// counted, the clicked implant waits in the run, and the victory then goes on to the next sector.
#include <gtest/gtest.h>

#include <filesystem>

#include "Controller/GroupController.h"
#include "UI/ChooseImplantOverlay.h"
#include "support/BattleFixture.h"

namespace {

class ImplantVictoryTest : public ::testing::Test {
 protected:
  // The boss battle of sector 0, against one grunt.
  void WinTheBoss() {
    f.run.crew.emplace_back("ACE");
    f.run.deck = std::vector<std::string>(6, "Spark");
    f.run.zones = std::vector<std::string>(8, "OneGrunt|0|0|0");
    f.run.zone = 0;
    f.run.battle = 3;
    f.Start();
    f.PlaceCrew();
    f.FinishSetUp();
    f.Foe(0).battlerHealth->health = 0;
    f.EndTurn();
    ASSERT_TRUE(f.InState(VictoryState::instance));
  }
  ChooseImplantOverlay& Chooser() const {
    return *f.Find("Canvas/ChooseImplantOverlay")->GetComponent<ChooseImplantOverlay>();
  }
  BattleFixture f;
};

TEST_F(ImplantVictoryTest, ABossVictoryOffersThreeImplantsBeforeTheCreditsAndTheChoiceWaitsInTheRun) {
  WinTheBoss();
  f.Advance(1.0);
  EXPECT_FALSE(Chooser().IsOpen()) << "the bonus lines come first";
  f.Advance(1.2);
  ASSERT_TRUE(Chooser().IsOpen());
  ASSERT_EQ(Chooser().offers.size(), 3u);
  EXPECT_FALSE(f.Find("Canvas/Victory")->IsActiveSelf()) << "the credits wait for the choice";
  GroupController::instance->Cancel();
  f.Advance(3);
  EXPECT_TRUE(Chooser().IsOpen()) << "no choice is made for the player, and no cancel";

  const std::string picked = Chooser().offers[1];
  ASSERT_TRUE(f.Click("Canvas/ChooseImplantOverlay/Choice1/Select"));
  EXPECT_FALSE(Chooser().IsOpen());
  EXPECT_EQ(f.run.implants, std::vector<std::string>{picked});
  EXPECT_TRUE(f.Find("Canvas/Victory")->IsActiveSelf()) << "the credits count on";
  EXPECT_FALSE(f.Click("Canvas/ChooseImplantOverlay/Choice0/Select")) << "one choice only";
  EXPECT_EQ(f.run.implants.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_empty(f.saveFolder))
      << "the battle is not over until the shop opens and saves; a choice saved now would be won twice";

  // Counting the credits, then leaving: the sector is done.
  f.Advance(0.3 + 0.15 + 2.5 + 0.6 * 2 + 2 + 0.3 + 0.1);
  EXPECT_EQ(f.run.zone, 1);
  EXPECT_EQ(f.run.battle, 0);
}

TEST_F(ImplantVictoryTest, WithoutBossImplantsTheCreditsAreCountedAtOnce) {
  f.run.difficulty.noBossImplants = 1;
  WinTheBoss();
  f.Advance(2.1);
  EXPECT_FALSE(Chooser().IsOpen());
  EXPECT_TRUE(f.Find("Canvas/Victory")->IsActiveSelf());
  EXPECT_TRUE(f.run.implants.empty());
}

}  // namespace

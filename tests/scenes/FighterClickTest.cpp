// A fighter answers a click on any part of it that shows: portrait, frame, weapon, effect boxes and
// health, each clicked through SDL's mouse events and the window's pointer path.
#include <gtest/gtest.h>

#include "support/BattleFixture.h"
#include "support/SdlDevices.h"

namespace {

// Each test starts in a player turn with one hero already holding a Knife, so a single click can
// pick it as the attacker and a second can name its target.
class FighterClickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.run.crew.emplace_back("ACE");
    f.run.crew.back().implants = {"PlusOne"};
    // Every card is a Knife, so whatever is drawn, PlayOn has one to equip.
    f.run.deck = std::vector<std::string>(6, "Knife");
    f.Wave("OneGrunt");
    f.Start();
    f.PlaceCrew();
    f.FinishSetUp();
    f.PlayOn("Knife", f.Hero(0));
    ASSERT_NE(f.Hero(0).battlerWeapon->cardData, nullptr);
    ASSERT_TRUE(mouse.IsReady());
  }
  void ClickPart(Battler& fighter, const std::string& part) {
    // For a hero's portrait the path ends in Crew/, the node's name, then
    // /Content/Fighter/Frame/Portrait.
    engine::Node* node = f.Find("Canvas/Field/" + std::string(fighter.isHero ? "Crew" : "Enemies") + "/" +
                                fighter.GetNode().name + "/Content/Fighter/" + part);
    ASSERT_NE(node, nullptr) << part;
    ASSERT_TRUE(node->IsActiveInHierarchy()) << part << " shows";
    mouse.Click(f.CenterOf(*node));
  }
  BattleFixture f;
  // Declared after f because it is built from f.world, and so is destroyed before it.
  SdlDevices mouse{f.world};
};

TEST_F(FighterClickTest, EveryShownPartOfTheHeroPicksItAsTheAttacker) {
  Battler& hero = f.Hero(0);
  for (const char* part : {"Frame/Portrait", "Frame", "Weapon/Icon", "Effect0", "Health", "HealthIcon"}) {
    ClickPart(hero, part);
    EXPECT_EQ(f.Player().activeBattler.Get(), &hero) << part;
    // Without this, the pick left by one part would satisfy the check for the next.
    f.Player().ClearTargets();
  }
}

TEST_F(FighterClickTest, APortraitToPortraitClickAttacks) {
  Battler& foe = f.Foe(0);
  const int before = foe.battlerHealth->health;
  ClickPart(f.Hero(0), "Frame/Portrait");
  ClickPart(foe, "Frame/Portrait");
  f.Advance(0.3);
  // The blow takes exactly 3, so 10 health would read 7.
  EXPECT_EQ(foe.battlerHealth->health, before - 3);
}

}  // namespace

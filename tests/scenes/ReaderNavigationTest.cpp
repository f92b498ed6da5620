// With the screen reader on, the keys and the pad walk the reader's focus through the controls in
// reading order and press what it is on; keys and pad go through SDL and the window's input path.
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "support/BattleFixture.h"
#include "support/FrontFixture.h"
#include "support/SdlDevices.h"

namespace {

TEST(ReaderNavigationTest, OnTheStartScreenArrowsTabAndThePadWalkTheMenuAndReturnPresses) {
  FrontFixture f;
  f.Open("StartScene");
  SdlDevices keys(f.world);
  ASSERT_TRUE(keys.IsReady());
  keys.Press(SDL_SCANCODE_F8);
  ASSERT_TRUE(f.Reader().IsActive());
  auto focus = [&] { return f.Reader().GetFocus(); };
  engine::Node* newGame = f.Find("Canvas/Menu/NewGame");
  engine::Node* quest = f.Find("Canvas/Menu/Quest");

  // Continue has no run to go on with, so the walk begins at New run.
  keys.Press(SDL_SCANCODE_DOWN);
  EXPECT_EQ(focus(), newGame);
  keys.Press(SDL_SCANCODE_DOWN);
  EXPECT_EQ(focus(), quest);
  keys.Press(SDL_SCANCODE_UP);
  EXPECT_EQ(focus(), newGame);
  keys.Press(SDL_SCANCODE_TAB);
  EXPECT_EQ(focus(), quest);
  keys.Press(SDL_SCANCODE_TAB, SDL_SCANCODE_LSHIFT);
  EXPECT_EQ(focus(), newGame);
  keys.Press(SDL_SCANCODE_UP);
  EXPECT_EQ(focus(), f.Find("Canvas/Menu/Language")) << "the walk wraps round";
  ASSERT_TRUE(keys.PlugInPad());
  keys.Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  keys.Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(focus(), quest);
  // The stick steps once when pushed past half way, not again while it is held or drifts.
  keys.TiltLeftStick(0.2f);
  keys.TiltLeftStick(0.9f);
  keys.TiltLeftStick(0.95f);
  EXPECT_EQ(focus(), f.Find("Canvas/Menu/History"));
  keys.TiltLeftStick(0);
  keys.Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  EXPECT_EQ(focus(), quest);
  EXPECT_EQ(f.Selected(), nullptr) << "the focus is the reader's alone";

  keys.Press(SDL_CONTROLLER_BUTTON_A);
  f.Advance(0.6);
  EXPECT_EQ(f.ActiveScene(), "QuestScene");
}

class ReaderBattleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.run.crew = {CrewMember("ACE"), CrewMember("ACE")};
    f.run.crew[0].implants = {"PlusOne"};
    f.run.deck = std::vector<std::string>(6, "Knife");
    f.Wave("TwoGrunts");
    f.Start();
    f.PlaceCrew();
    f.FinishSetUp();
    ASSERT_TRUE(keys.IsReady());
    keys.Press(SDL_SCANCODE_F8);
    ASSERT_TRUE(f.Reader().IsActive());
  }
  engine::Node* Focus() const { return f.Reader().GetFocus(); }
  // Tabs until the reader is on `target`; false when a whole round missed it.
  bool TabTo(const engine::Node* target) {
    for (int i = 0; i < 20 && Focus() != target; ++i) keys.Press(SDL_SCANCODE_TAB);
    return Focus() == target;
  }
  BattleFixture f;
  SdlDevices keys{f.world};
};

TEST_F(ReaderBattleTest, TheFieldIsReadTopToBottomHeroesThenEnemiesEachFighterBeforeItsEffects) {
  std::vector<engine::Node*> walk;
  keys.Press(SDL_SCANCODE_TAB);
  for (engine::Node* first = Focus(); walk.size() < 30;) {
    walk.push_back(Focus());
    keys.Press(SDL_SCANCODE_TAB);
    if (Focus() == first) break;
  }
  const std::vector<engine::Node*> field(walk.begin(), walk.begin() + 5);
  EXPECT_EQ(field,
            (std::vector<engine::Node*>{f.HeroAt(0).accessibleButton.Get(),
                                        f.Find("Canvas/Field/Crew/Slot0/Content/Fighter/Effect0"),
                                        f.HeroAt(1).accessibleButton.Get(), f.FoeAt(0).accessibleButton.Get(),
                                        f.FoeAt(1).accessibleButton.Get()}));
  // The free third crew slot and the third enemy slot show nothing, and are not read.
  for (engine::Node* stop : walk) {
    EXPECT_FALSE(stop->IsChildOf(*f.Find("Canvas/Field/Crew/Slot2")));
    EXPECT_FALSE(stop->IsChildOf(*f.Find("Canvas/Field/Enemies/Slot2")));
  }
  // The hand follows the field, then the turn's button.
  EXPECT_EQ(walk.back(), f.Player().endTurnButton.Get());
  EXPECT_NE(std::find(walk.begin(), walk.end(), &f.HandCard(0).GetNode()), walk.end());

  // Swapped places, the heroes are read in their new order.
  f.Player().MoveDown(f.HeroAt(0));
  f.Advance(0.3);
  keys.Press(SDL_SCANCODE_TAB);
  ASSERT_TRUE(TabTo(f.HeroAt(0).accessibleButton.Get()));
  keys.Press(SDL_SCANCODE_TAB);
  EXPECT_EQ(Focus(), f.HeroAt(1).accessibleButton.Get());
}

TEST_F(ReaderBattleTest, ReturnPlaysTheCardItIsOnAndEscapeBacksOutOfAnAttack) {
  ASSERT_TRUE(TabTo(&f.HandCard(0).GetNode()));
  keys.Press(SDL_SCANCODE_RETURN);
  // The reader moved on to the card's target, the one hero it can go to first.
  ASSERT_NE(Focus(), nullptr);
  keys.Press(SDL_SCANCODE_RETURN);
  f.Advance(0.4);
  EXPECT_EQ(f.Hand().HandSize(), 5u) << "six dealt with the implant, one played";
  EXPECT_EQ(f.Mana().energy, 3);
  EXPECT_EQ(f.Player().activeBattler.Get(), nullptr) << "one press, one play";

  Battler* armed = f.HeroAt(0).battlerWeapon->cardData ? &f.HeroAt(0) : &f.HeroAt(1);
  ASSERT_TRUE(TabTo(armed->accessibleButton.Get()));
  keys.Press(SDL_SCANCODE_RETURN);
  EXPECT_EQ(f.Player().activeBattler.Get(), armed);
  keys.Press(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(f.Player().activeBattler.Get(), nullptr);
}

}  // namespace

// Playing a battle with a game pad: the pad is a virtual one that SDL reports, read through the
// window's own input path, plugged in and out while the battle runs.
#include <gtest/gtest.h>

#include <algorithm>

#include "Cards/CardDrag.h"
#include "engine/ui/EventSystem.h"
#include "support/BattleFixture.h"
#include "support/SdlDevices.h"

namespace {

engine::Node* Selected(BattleFixture& f) {
  return f.world.GetService<engine::EventSystem>().GetSelected();
}

bool IsHandCard(BattleFixture& f, const engine::Node* node) {
  for (const auto& card : f.Hand().cards)
    if (card && &card->GetNode() == node) return true;
  return false;
}

// Moves the pad's focus down until it rests on a hand card.
bool FocusHandCard(BattleFixture& f, SdlDevices& pad) {
  for (int i = 0; i < 6 && !IsHandCard(f, Selected(f)); ++i) pad.Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  return IsHandCard(f, Selected(f));
}

class PadPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.run.crew.emplace_back("ACE");
    f.run.deck = std::vector<std::string>(6, "Spark");
    f.Wave("OneGrunt");
    ASSERT_TRUE(pad.IsReady());
  }
  BattleFixture f;
  SdlDevices pad{f.world};
};

TEST_F(PadPlayTest, APadPluggedInMidBattlePlaysTheFocusedCardAndUnpluggedItStops) {
  f.Start();
  f.PlaceCrew();
  f.FinishSetUp();
  ASSERT_EQ(f.Hand().HandSize(), 5u);

  ASSERT_TRUE(pad.PlugInPad());
  ASSERT_TRUE(FocusHandCard(f, pad)) << "the d-pad reaches the hand";
  pad.Press(SDL_CONTROLLER_BUTTON_A);
  f.Advance(0.4);
  EXPECT_EQ(f.Hand().HandSize(), 4u);
  EXPECT_EQ(f.Mana().energy, 3);

  // Unplugged, the player is back on the mouse: a click on a card plays nothing.
  pad.UnplugPad();
  ASSERT_TRUE(f.Click(&f.HandCard(0).GetNode()));
  f.Advance(0.4);
  EXPECT_EQ(f.Hand().HandSize(), 4u);
  EXPECT_EQ(f.Mana().energy, 3);
}

TEST_F(PadPlayTest, ABattleIsWonWithThePadAlone) {
  f.run.deck = std::vector<std::string>(8, "Knife");
  ASSERT_TRUE(pad.PlugInPad());
  f.Start();

  // Set-up: the dealt hero card has the focus; A picks it and A again places it where the focus
  // went, then the finish button starts the fight.
  ASSERT_EQ(Selected(f), &f.HeroCard(0));
  pad.Press(SDL_CONTROLLER_BUTTON_A);
  pad.Press(SDL_CONTROLLER_BUTTON_A);
  f.Advance(0.4);
  ASSERT_NE(f.Hero(0).crewData, nullptr) << "the hero took the slot";
  ASSERT_TRUE(pad.SteerTo(f.Find("Canvas/FinishSelection"), true));
  pad.Press(SDL_CONTROLLER_BUTTON_A);
  f.Advance(3);
  ASSERT_TRUE(f.InState(&f.Player()));

  Battler& hero = f.Hero(0);
  Battler& foe = f.Foe(0);
  for (int turn = 1; turn <= 5 && foe.IsAlive(); ++turn) {
    if (!hero.battlerWeapon->CanAttack()) {
      // Equip: a hand card, A, and A on the hero the focus moved to.
      ASSERT_TRUE(FocusHandCard(f, pad));
      pad.Press(SDL_CONTROLLER_BUTTON_A);
      ASSERT_EQ(Selected(f), hero.accessibleButton.Get()) << "turn " << turn;
      pad.Press(SDL_CONTROLLER_BUTTON_A);
      f.Advance(0.4);
      ASSERT_TRUE(hero.battlerWeapon->CanAttack()) << "turn " << turn;
    }
    // Attack: A on the hero, A on the enemy the focus moved to.
    const int before = foe.battlerHealth->health;
    ASSERT_TRUE(pad.SteerTo(hero.accessibleButton.Get(), true));
    pad.Press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(Selected(f), foe.accessibleButton.Get());
    pad.Press(SDL_CONTROLLER_BUTTON_A);
    f.Advance(0.5);
    EXPECT_EQ(foe.battlerHealth->health, std::max(0, before - 3)) << "turn " << turn;
    if (!foe.IsAlive()) break;
    // Y ends the turn; the enemy strikes back and the next hand is dealt.
    pad.Press(SDL_CONTROLLER_BUTTON_Y);
    f.Advance(1.5 + 3 * (0.4 + 0.3 + 0.5) + 0.5 + 0.5 + 0.3 * 7);
    ASSERT_TRUE(f.InState(&f.Player())) << "turn " << turn;
  }
  EXPECT_FALSE(foe.IsAlive());
  f.Advance(1);
  EXPECT_TRUE(f.InState(VictoryState::instance));
}

}  // namespace

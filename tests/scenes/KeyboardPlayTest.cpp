// Playing with the keyboard alone: keys go into SDL's own queue and through the window's input
// path, with no pad and no pointer.
#include <gtest/gtest.h>

#include "Settings/OptionsOverlay.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "support/BattleFixture.h"
#include "support/FrontFixture.h"
#include "support/SdlDevices.h"

namespace {

TEST(KeyboardPlayTest, OnTheStartScreenDownFocusesTheFirstButtonAndReturnPressesIt) {
  FrontFixture f;
  f.Open("StartScene");
  SdlDevices keys(f.world);
  ASSERT_TRUE(keys.IsReady());
  EXPECT_EQ(f.Selected(), nullptr) << "no focus is shown before a key asks for it";
  keys.Press(SDL_SCANCODE_DOWN);
  ASSERT_EQ(f.Selected(), f.Find("Canvas/Menu/NewGame"));
  keys.Press(SDL_SCANCODE_RETURN);
  f.Advance(0.6);
  EXPECT_EQ(f.ActiveScene(), "CrewScene");
}

engine::Node* Selected(BattleFixture& f) {
  return f.world.GetService<engine::EventSystem>().GetSelected();
}

TEST(KeyboardPlayTest, ABattleIsPlayedWithTheKeysAlone) {
  BattleFixture f;
  f.run.crew.emplace_back("ACE");
  f.run.deck = std::vector<std::string>(8, "Knife");
  f.Wave("OneGrunt");
  f.world.GetService<engine::SceneManager>().Register("StartScene", [](engine::Scene&) {});
  SdlDevices keys(f.world);
  ASSERT_TRUE(keys.IsReady());
  f.Start();

  // Set-up: an arrow gives the field a focus; Return picks the hero card, and Return again places
  // the hero on the slot the focus moved to.
  keys.Press(SDL_SCANCODE_DOWN);
  ASSERT_NE(Selected(f), nullptr) << "the set-up has a focus";
  ASSERT_TRUE(keys.SteerTo(&f.HeroCard(0), false));
  keys.Press(SDL_SCANCODE_RETURN);
  keys.Press(SDL_SCANCODE_RETURN);
  f.Advance(0.4);
  ASSERT_NE(f.Hero(0).crewData, nullptr) << "the hero took the slot";
  ASSERT_TRUE(keys.SteerTo(f.Find("Canvas/FinishSelection"), false));
  keys.Press(SDL_SCANCODE_RETURN);
  f.Advance(3);
  ASSERT_TRUE(f.InState(&f.Player()));

  // The turn: Return on a hand card, Return on the hero, then Return on the hero and the enemy.
  Battler& hero = f.Hero(0);
  Battler& foe = f.Foe(0);
  ASSERT_NE(Selected(f), nullptr) << "the turn keeps a focus";
  ASSERT_TRUE(keys.SteerTo(&f.HandCard(0).GetNode(), false));
  keys.Press(SDL_SCANCODE_RETURN);
  ASSERT_EQ(Selected(f), hero.accessibleButton.Get());
  keys.Press(SDL_SCANCODE_RETURN);
  f.Advance(0.4);
  ASSERT_TRUE(hero.battlerWeapon->CanAttack());
  EXPECT_EQ(f.Mana().energy, 3);
  ASSERT_TRUE(keys.SteerTo(hero.accessibleButton.Get(), false));
  keys.Press(SDL_SCANCODE_RETURN);
  ASSERT_EQ(Selected(f), foe.accessibleButton.Get());
  // Escape backs out of the choice of target, then Escape opens the menu and Escape closes it.
  keys.Press(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(f.Player().activeBattler.Get(), nullptr);
  OptionsOverlay& options = *f.Player().optionsOverlay;
  EXPECT_FALSE(options.IsOpen());
  keys.Press(SDL_SCANCODE_ESCAPE);
  EXPECT_TRUE(options.IsOpen());
  keys.Press(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(options.IsOpen());
  keys.Press(SDL_SCANCODE_M);
  EXPECT_TRUE(options.IsOpen()) << "M is the menu's own key";
  keys.Press(SDL_SCANCODE_M);
  EXPECT_FALSE(options.IsOpen());

  ASSERT_TRUE(keys.SteerTo(hero.accessibleButton.Get(), false));
  keys.Press(SDL_SCANCODE_RETURN);
  keys.Press(SDL_SCANCODE_RETURN);
  f.Advance(0.5);
  EXPECT_EQ(foe.battlerHealth->health, foe.battlerHealth->maxHealth - 3);
  // E ends the turn.
  keys.Press(SDL_SCANCODE_E);
  f.Advance(1.5 + 3 * (0.4 + 0.3 + 0.5) + 0.5 + 0.5 + 0.3 * 7);
  EXPECT_EQ(f.Player().turn, 2);

  // On to the win: equip when the knife is spent, attack, end the turn.
  for (int turn = 2; turn <= 6 && foe.IsAlive(); ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    if (!hero.battlerWeapon->CanAttack()) {
      ASSERT_TRUE(keys.SteerTo(&f.HandCard(0).GetNode(), false));
      keys.Press(SDL_SCANCODE_RETURN);
      keys.Press(SDL_SCANCODE_RETURN);
      f.Advance(0.4);
      ASSERT_TRUE(hero.battlerWeapon->CanAttack());
    }
    ASSERT_TRUE(keys.SteerTo(hero.accessibleButton.Get(), false));
    keys.Press(SDL_SCANCODE_RETURN);
    keys.Press(SDL_SCANCODE_RETURN);
    f.Advance(0.5);
    if (!foe.IsAlive()) break;
    keys.Press(SDL_SCANCODE_E);
    f.Advance(1.5 + 3 * (0.4 + 0.3 + 0.5) + 0.5 + 0.5 + 0.3 * 7);
    ASSERT_TRUE(f.InState(&f.Player()));
  }
  ASSERT_FALSE(foe.IsAlive());
  f.Advance(2.5);
  ASSERT_TRUE(f.InState(VictoryState::instance));
  // The button that goes on takes an arrow and Return like any other.
  ASSERT_TRUE(keys.SteerTo(f.Find("Canvas/Victory/Group/Leave"), false));
  keys.Press(SDL_SCANCODE_RETURN);
  f.Advance(0.4);
  EXPECT_EQ(f.run.battle, 1);
}

}  // namespace

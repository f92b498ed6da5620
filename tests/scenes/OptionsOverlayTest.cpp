// The options menu in the real battle: it stops game time while open, offers the keyword glossary
// and leaves the run for the title without saving.
#include <gtest/gtest.h>

#include <filesystem>

#include "AudioManager/AudioManager.h"
#include "AudioManager/ThemeManager.h"
#include "Settings/KeywordOverlay.h"
#include "Settings/MotionSettings.h"
#include "Settings/OptionsOverlay.h"
#include "Utils/CardUtils.h"
#include "Utils/SaveSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Gamepad.h"
#include "support/BattleFixture.h"
#include "support/DataFixtures.h"

namespace {

class OptionsOverlayTest : public ::testing::Test {
 protected:
  // Brings the battle to the player's first turn, where each test begins; if an ASSERT fails here,
  // the test body is not run. The start scene is registered as an empty one, because leaving the
  // battle loads it.
  void SetUp() override {
    f.run.crew.emplace_back("ACE");
    f.run.deck = {"Zap", "Spark", "Knife", "Pistol", "Spark", "Zap"};
    // Gives the battle a track to play, which the test about leaving needs in order to see it
    // fade.
    f.run.themes = {"Fight"};
    f.Wave("OneGrunt");
    f.world.GetService<engine::SceneManager>().Register("StartScene", [](engine::Scene&) {});
    f.Start();
    f.PlaceCrew();
    f.FinishSetUp();
    ASSERT_TRUE(f.InState(&f.Player()));
    options = f.Player().optionsOverlay.Get();
    ASSERT_NE(options, nullptr);
  }
  // Press and release each get a frame of their own, so that the next call is seen as a new press
  // and not as a button still held.
  void PressStart(engine::Gamepad& pad) {
    pad.SetButton(engine::GamepadButton::Start, true);
    f.Frames(1);
    pad.SetButton(engine::GamepadButton::Start, false);
    f.Frames(1);
  }
  float TimeScale() const { return f.world.GetTime().timeScale; }
  BattleFixture f;
  OptionsOverlay* options = nullptr;
};

TEST_F(OptionsOverlayTest, TheGearOpensAPauseThatResumeEnds) {
  EXPECT_FALSE(options->IsOpen());
  ASSERT_TRUE(f.Click("Canvas/Top/Options"));
  EXPECT_TRUE(options->IsOpen());
  EXPECT_EQ(AudioManager::instance->lastPlayed, "Gadget");
  EXPECT_EQ(TimeScale(), 0);

  // Game time stands still: the end of the turn waits for the menu to close.
  const double before = f.world.GetTime().time;
  EXPECT_FALSE(f.Click(f.Player().endTurnButton.Get())) << "the menu takes every click while open";
  // Called directly, since the button cannot be clicked under the menu. The turn passes to the
  // enemies at once, but what they do next runs on game time and so waits.
  f.Player().EndTurn();
  f.Advance(3);
  EXPECT_EQ(f.world.GetTime().time, before);
  EXPECT_TRUE(f.InState(&f.Enemies())) << "the enemies wait for the menu to close";

  ASSERT_TRUE(f.Click("Canvas/OptionsOverlay/Modal/Panel/Resume"));
  EXPECT_FALSE(options->IsOpen());
  EXPECT_EQ(TimeScale(), 1);
  f.Advance(6);
  EXPECT_TRUE(f.InState(&f.Player())) << "the enemies acted once time ran again";
  EXPECT_EQ(f.Player().turn, 2);
}

TEST_F(OptionsOverlayTest, ThePadsStartButtonOpensAndCloses) {
  engine::Gamepad& pad = f.input.AddGamepad(engine::DeviceLayout::XInputController, "Xbox Controller");
  PressStart(pad);
  EXPECT_TRUE(options->IsOpen());
  EXPECT_EQ(TimeScale(), 0);
  PressStart(pad);
  EXPECT_FALSE(options->IsOpen());
  EXPECT_EQ(TimeScale(), 1);
  // Opened, then switched off with its component: time runs again.
  PressStart(pad);
  // Disabling the component while the menu is open must also undo the pause, or the game would
  // stay frozen with no menu left to close.
  options->SetEnabled(false);
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(OptionsOverlayTest, TheMenuTakesTheKeysAndCancelClosesItLayerByLayer) {
  ASSERT_TRUE(f.Click("Canvas/Top/Options"));
  // E normally ends the turn. The same key is pressed again at the end of the test, where it
  // works, so it is the menu that holds it back here.
  f.PressKey(engine::Key::E);
  EXPECT_TRUE(f.InState(&f.Player())) << "the turn's shortcuts wait under the menu";
  ASSERT_TRUE(f.Click("Canvas/OptionsOverlay/Modal/Panel/Keywords"));
  f.PressKey(engine::Key::Escape);
  EXPECT_FALSE(options->keywordOverlay->IsOpen());
  EXPECT_TRUE(options->IsOpen());
  // Closing the glossary only returns to the menu, so the pause has to stay until the menu itself
  // closes.
  EXPECT_EQ(TimeScale(), 0);
  f.PressKey(engine::Key::Escape);
  EXPECT_FALSE(options->IsOpen());
  EXPECT_EQ(TimeScale(), 1) << "closed by Cancel, the game runs on";
  f.PressKey(engine::Key::E);
  EXPECT_TRUE(f.InState(&f.Enemies())) << "the turn's keys are back";
}

// The pace and motion settings in the menu: changed under the pause, which they leave standing, and
// saved at once; the new speed shows once the game runs again.
TEST_F(OptionsOverlayTest, SpeedAndMotionChangeUnderThePauseAndKeepIt) {
  // Ties the SaveSystem created below to the fixture's folder, so that it loads what the menu has
  // just written.
  datatest::ScopedPlatform platform(f.saveFolder);
  ASSERT_TRUE(f.Click("Canvas/Top/Options"));
  ASSERT_TRUE(f.Click("Canvas/OptionsOverlay/Modal/Panel/Speed/Button"));
  ASSERT_TRUE(f.Click("Canvas/OptionsOverlay/Modal/Panel/ReducedMotion/Toggle"));
  EXPECT_EQ(f.save.settings.gameSpeed, 150);
  EXPECT_TRUE(f.save.settings.reducedMotion);
  EXPECT_TRUE(MotionSettings::IsReduced());
  const auto stored = SaveSystem().LoadGame();
  ASSERT_TRUE(stored && stored->settings);
  EXPECT_EQ(stored->settings->gameSpeed, 150);
  EXPECT_TRUE(stored->settings->reducedMotion);

  EXPECT_EQ(TimeScale(), 0);
  const double before = f.world.GetTime().time;
  f.Advance(1);
  EXPECT_EQ(f.world.GetTime().time, before) << "still paused at the new speed";
  ASSERT_TRUE(f.Click("Canvas/OptionsOverlay/Modal/Panel/Resume"));
  // The scale goes back to 1, not 1.5: the chosen speed is kept apart from it, so that pausing and
  // resuming cannot lose the setting.
  EXPECT_EQ(TimeScale(), 1);
  const double resumed = f.world.GetTime().time;
  f.Advance(1);
  // A speed of 150 is a percentage, so one second of real time moves game time on by 1.5 seconds.
  EXPECT_NEAR(f.world.GetTime().time - resumed, 1.5, 1e-3);
}

TEST_F(OptionsOverlayTest, KeywordsShowTheGlossary) {
  ASSERT_TRUE(f.Click("Canvas/Top/Options"));
  ASSERT_TRUE(f.Click("Canvas/OptionsOverlay/Modal/Panel/Keywords"));
  KeywordOverlay& keywords = *options->keywordOverlay;
  EXPECT_TRUE(keywords.IsOpen());
  // The expected text comes from the same template as the overlay's, so this checks that the
  // translated glossary is shown, not how it is worded.
  EXPECT_EQ(Display::GetText(keywords.text), CardUtils::TranslateTemplate(KeywordOverlay::Template(false)));
  ASSERT_TRUE(f.Click("Canvas/OptionsOverlay/KeywordOverlay/Panel/Close"));
  EXPECT_FALSE(keywords.IsOpen());
  EXPECT_TRUE(options->IsOpen()) << "back in the menu";
}

TEST_F(OptionsOverlayTest, LeavingFadesTheMusicAndSavesNothing) {
  ASSERT_NE(ThemeManager::instance, nullptr);
  ASSERT_TRUE(ThemeManager::instance->IsPlaying());
  ASSERT_TRUE(f.Click("Canvas/Top/Options"));
  ASSERT_TRUE(f.Click("Canvas/OptionsOverlay/Modal/Panel/Leave"));
  // A battle under way asks first; staying keeps the battle and the menu.
  ASSERT_TRUE(options->IsAsking());
  EXPECT_EQ(f.world.GetActiveScene()->GetName(), "BattleScene");
  ASSERT_TRUE(f.Click("Canvas/OptionsOverlay/LeaveConfirm/Panel/Stay"));
  EXPECT_FALSE(options->IsAsking());
  EXPECT_TRUE(options->IsOpen());
  // Cancel, too, only stays.
  ASSERT_TRUE(f.Click("Canvas/OptionsOverlay/Modal/Panel/Leave"));
  f.PressKey(engine::Key::Escape);
  // Escape closes only the question: the menu under it stays open and the battle scene stays
  // active.
  EXPECT_FALSE(options->IsAsking());
  EXPECT_TRUE(options->IsOpen());
  EXPECT_EQ(f.world.GetActiveScene()->GetName(), "BattleScene");
  ASSERT_TRUE(f.Click("Canvas/OptionsOverlay/Modal/Panel/Leave"));
  ASSERT_TRUE(f.Click("Canvas/OptionsOverlay/LeaveConfirm/Panel/Leave"));
  // The time scale belongs to the world and not to the scene, so it must be back at 1 or the start
  // screen would come up frozen.
  EXPECT_EQ(TimeScale(), 1);
  f.Advance(0.5);
  EXPECT_FALSE(ThemeManager::instance->IsPlaying()) << "the battle's track faded out";
  EXPECT_EQ(f.world.GetActiveScene()->GetName(), "StartScene");
  // An empty folder shows that nothing was written at any point of the test, neither on asking nor
  // on leaving.
  EXPECT_TRUE(std::filesystem::is_empty(f.saveFolder)) << "the run continues from its last save";
}

}  // namespace

// The settings screen on the shipping content: every control changes its setting, writes it to the
// save file at once and shows it; the screen reader's switch and shortcuts reach the reader.
#include <gtest/gtest.h>

#include <functional>

#include "Accessible/AccessibleUtils.h"
#include "AudioManager/ThemeManager.h"
#include "Settings/FullscreenToggle.h"
#include "Settings/MotionSettings.h"
#include "Settings/ToggleButton.h"
#include "Utils/SaveSystem.h"
#include "engine/access/AccessibleElement.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputService.h"
#include "engine/input/Keyboard.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/DataFixtures.h"
#include "support/MenuFixture.h"

namespace {

// Ends in a slash, so a row's name can be appended directly: kPanel + "Music" + "/Slider" gives
// "Canvas/Panel/Music/Slider".
const char* const kPanel = "Canvas/Panel/";

// Each test gets a fresh fixture that writes a save to disk and opens the settings scene from it,
// so it starts from known values: music 3, effects 8, 77 credits. Tests compare three views of one
// choice: Settings() for the game's memory, OnDisk() for the file, and the control's label or
// slider for the screen. Calling Stale() before an action makes memory and file differ, so their
// later equality proves that the action wrote the file.
class SettingsSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A stored run and settings of an earlier visit; the screen must keep the run on disk as it is.
    SaveData earlier;
    // Fixes the language, because the tests compare labels with English words such as "On" and
    // "Off".
    earlier.settings.locale = "en";
    earlier.settings.musicVolume = 3;
    earlier.settings.sfxVolume = 8;
    earlier.standardData.zone = 1;
    // A marker for the stored run: OnDisk() expects these 77 credits at every read, so a settings
    // write that replaced the run would show up.
    earlier.standardData.credits = 77;
    datatest::CompleteRun(earlier.standardData);
    ASSERT_TRUE(SaveSystem().SaveGame(earlier));
    // Must follow the save above, as the scene is opened from what is stored on disk.
    ASSERT_TRUE(f.OpenStored("SettingsScene"));
  }
  // The row must exist and hold a slider, since both lookups are dereferenced directly. Here the
  // row is a name such as "Music", not a full path.
  engine::Slider& Slider(const char* row) {
    return *f.Find(std::string(kPanel) + row + "/Slider")->GetComponent<engine::Slider>();
  }
  ToggleButton& Toggle(const char* row) {
    return *f.Find(std::string(kPanel) + row + "/Toggle")->GetComponent<ToggleButton>();
  }
  // Works for rows whose control is called Toggle. The speed and announcement rows have a Button
  // instead, and their tests read the label through TextOf.
  std::string Label(const char* row) {
    return f.Find(std::string(kPanel) + row + "/Toggle/Label")->GetComponent<engine::Text>()->GetText();
  }
  // Returns a reference to the live settings, so each call sees what the controls have changed
  // since the last one.
  GameSettings& Settings() { return f.save().settings; }
  // Puts settings on disk that differ from the screen's, so only a fresh write can match them again.
  static constexpr int kStaleCoins = 424242;
  // Works on a copy: only the file receives the odd coin count, while the game's own settings keep
  // theirs. A control that changed memory but skipped the save would leave 424242 coins on disk
  // and fail the comparison with Settings().
  void Stale() {
    GameSettings stale = Settings();
    stale.coins = kStaleCoins;
    ASSERT_TRUE(SaveSystem().SaveSettings(stale));
  }
  // The settings as written to the file; the run there is the one stored before the visit.
  GameSettings OnDisk() {
    auto stored = f.Saved();
    // GoogleTest's ASSERT macros need a function returning void, so this one records a failure
    // with EXPECT and hands back default settings when none could be read.
    EXPECT_TRUE(stored && stored->settings && stored->standardData);
    if (!stored || !stored->settings) return {};
    EXPECT_EQ(stored->standardData->credits, 77) << "the run on disk is left alone";
    return *stored->settings;
  }
  MenuFixture f;
};

TEST_F(SettingsSceneTest, OpensWithTheStoredSettings) {
  EXPECT_EQ(Slider("Music").GetValue(), 3);
  EXPECT_EQ(Slider("Effects").GetValue(), 8);
  // SetUp never sets the filter, so "On" is the default value carried through the save file.
  EXPECT_EQ(Label("Crt"), "On");
  EXPECT_EQ(Label("ColorLabels"), "Off");
  EXPECT_EQ(Label("ScreenReader"), "Off");
  EXPECT_TRUE(f.world.GetService<engine::RenderSettings>().IsCrtEnabled()) << "the stored filter is applied";
  EXPECT_TRUE(f.Reader().Spoken().empty()) << "opening the screen reads no switch aloud";
}

// The steps share one screen and run in order, each starting from the values the last one left:
// music goes 3, 4, 7 and effects 8, 7, 2. Reordering them changes the expected numbers.
TEST_F(SettingsSceneTest, EveryChangeIsStoredWrittenAtOnceAndShown) {
  // Each step works the real control; the file is made stale first, so each must write it anew.
  struct Step {
    const char* what;
    std::function<void()> act;
    // Receives the settings in memory; the loop then compares the file with them, so each step
    // states its expected value only once.
    std::function<void(const GameSettings&)> expect;
  };
  // Builds the click without performing it. The inner lambda runs when the loop calls act(), after
  // the file has been made stale.
  auto click = [this](const char* path) {
    return [this, path] { EXPECT_TRUE(f.Click(std::string(kPanel) + path)); };
  };
  auto drag = [this](const char* row, float along) {
    return [this, row, along] {
      engine::Node& strip = *f.Find(std::string(kPanel) + row + "/Slider");
      const engine::Rect rect = strip.GetLocalRect();
      // Turns a fraction of the strip's width into a local x, counted from its left edge. On a
      // volume scale of 0 to 10, 0.7 of the way along lands on 7.
      f.Press(strip, {rect.min.x + along * rect.size.x, 0});
    };
  };
  const Step steps[] = {
      {"music plus", click("Music/Plus"), [](const GameSettings& s) { EXPECT_EQ(s.musicVolume, 4); }},
      {"music slider to 7", drag("Music", 0.7f), [](const GameSettings& s) { EXPECT_EQ(s.musicVolume, 7); }},
      {"effects minus", click("Effects/Minus"), [](const GameSettings& s) { EXPECT_EQ(s.sfxVolume, 7); }},
      {"effects slider to 2", drag("Effects", 0.2f),
       [](const GameSettings& s) { EXPECT_EQ(s.sfxVolume, 2); }},
      {"filter off", click("Crt/Toggle"), [](const GameSettings& s) { EXPECT_FALSE(s.crtOn); }},
      {"colour names on", click("ColorLabels/Toggle"),
       [](const GameSettings& s) { EXPECT_TRUE(s.colorBlindLabels); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    Stale();
    step.act();
    step.expect(Settings());
    // Compares the whole settings, coins included, so it holds only if this step wrote the file
    // after Stale().
    EXPECT_EQ(OnDisk(), Settings());
  }
  EXPECT_EQ(Slider("Music").GetValue(), 7);
  EXPECT_EQ(Slider("Effects").GetValue(), 2);
  ASSERT_NE(ThemeManager::instance, nullptr);
  // The source's volume is a tenth of the setting, so 7 gives 0.7.
  EXPECT_FLOAT_EQ(ThemeManager::instance->source->GetVolume(), 0.7f) << "the music follows at once";
  EXPECT_FALSE(f.world.GetService<engine::RenderSettings>().IsCrtEnabled());
  EXPECT_EQ(Label("Crt"), "Off");
  EXPECT_EQ(Label("ColorLabels"), "On");
  const auto* on = f.Find(std::string(kPanel) + "ColorLabels/Toggle/Label")->GetComponent<engine::Text>();
  EXPECT_EQ(on->color, ToggleButton::onColor);
  const auto* off = f.Find(std::string(kPanel) + "Crt/Toggle/Label")->GetComponent<engine::Text>();
  EXPECT_EQ(off->color, ToggleButton::offColor);
  ASSERT_FALSE(f.Reader().Spoken().empty());
  // The last step switched the colour names on, so that switch's new state is the latest thing
  // spoken.
  EXPECT_EQ(f.Reader().Spoken().back().text, "On");
  EXPECT_TRUE(f.Reader().Spoken().back().interrupt);
}

TEST_F(SettingsSceneTest, FullscreenIsASettingThatFollowsTheKeysAndIsKeptWithTheWindowSize) {
  auto& display = f.world.GetService<engine::RenderSettings>();
  EXPECT_EQ(Label("Fullscreen"), "Off");
  EXPECT_FALSE(display.GetWindow().fullscreen) << "the stored choice is asked of the window";
  EXPECT_EQ(f.Find(std::string(kPanel) + "Fullscreen/Keys")->GetComponent<engine::Text>()->GetText(),
            "F11 or Alt+Enter");

  // Counted before the click, so that the later comparison shows a new request rather than one
  // made when the screen opened.
  const int requests = display.GetWindowRequests();
  Stale();
  ASSERT_TRUE(f.Click(std::string(kPanel) + "Fullscreen/Toggle"));
  EXPECT_TRUE(display.GetWindow().fullscreen);
  EXPECT_GT(display.GetWindowRequests(), requests) << "the window is asked to switch";
  EXPECT_TRUE(OnDisk().fullscreen);
  EXPECT_EQ(Label("Fullscreen"), "On");

  // Alt+Enter back to a window the player had made larger: the switch follows, the file keeps both.
  Stale();
  // Plays the part of the window reporting a change made outside the settings screen. The frame
  // that follows gives the switch time to notice it.
  display.ReportWindow({false, 1000, 562});
  f.Frames(1);
  EXPECT_EQ(Label("Fullscreen"), "Off");
  const GameSettings disk = OnDisk();
  EXPECT_FALSE(disk.fullscreen);
  EXPECT_EQ(disk.windowWidth, 1000);
  EXPECT_EQ(disk.windowHeight, 562);

  // The next start asks for the same window.
  SaveData next;
  next.settings = disk;
  // A separate world shares no display state with the fixture's, so the window it asks for can
  // come only from the settings read off disk.
  engine::World later;
  FullscreenToggle::Apply(later, next);
  const auto asked = later.GetService<engine::RenderSettings>().GetWindow();
  EXPECT_EQ(asked, (engine::RenderSettings::WindowChoice{false, 1000, 562}));
}

// The pace and motion choices: applied to the game the moment they change, written at once, and
// back from the file on the next visit.
TEST_F(SettingsSceneTest, TheSpeedStepsRoundItsChoicesAndReducedMotionSwitches) {
  auto speedLabel = [this] { return f.TextOf(std::string(kPanel) + "Speed/Button/Label"); };
  EXPECT_EQ(speedLabel(), "1\u00d7");
  EXPECT_EQ(Label("ReducedMotion"), "Off");
  // One full round from the starting 100, through the wrap from 300 back to 100, and one step
  // more. Ending on 150 leaves a value other than the default for the later visit to find.
  const std::pair<int, const char*> steps[] = {
      {150, "1.5\u00d7"}, {200, "2\u00d7"}, {300, "3\u00d7"}, {100, "1\u00d7"}, {150, "1.5\u00d7"}};
  for (const auto& [percent, label] : steps) {
    SCOPED_TRACE(label);
    Stale();
    ASSERT_TRUE(f.Click(std::string(kPanel) + "Speed/Button"));
    EXPECT_EQ(Settings().gameSpeed, percent);
    EXPECT_EQ(OnDisk(), Settings());
    EXPECT_EQ(speedLabel(), label);
    // The setting is a percentage and the clock takes a factor: 150 becomes 1.5.
    EXPECT_FLOAT_EQ(f.world.GetTime().speed, static_cast<float>(percent) / 100);
    ASSERT_FALSE(f.Reader().Spoken().empty());
    EXPECT_EQ(f.Reader().Spoken().back().text, label);
  }
  EXPECT_EQ(f.world.GetTime().timeScale, 1) << "the speed leaves the pause alone";

  Stale();
  ASSERT_TRUE(f.Click(std::string(kPanel) + "ReducedMotion/Toggle"));
  EXPECT_TRUE(Settings().reducedMotion);
  EXPECT_EQ(OnDisk(), Settings());
  EXPECT_TRUE(MotionSettings::IsReduced());
  EXPECT_EQ(Label("ReducedMotion"), "On");

  // A later visit reads both back from the file.
  f.world.GetService<MotionSettings>().Apply(GameSettings{});
  // Default settings were applied just before this, so the speed of 1.5 and the reduced motion
  // checked below must come from the file.
  ASSERT_TRUE(f.OpenStored("SettingsScene"));
  EXPECT_EQ(speedLabel(), "1.5\u00d7");
  EXPECT_FLOAT_EQ(f.world.GetTime().speed, 1.5f);
  EXPECT_EQ(Label("ReducedMotion"), "On");
  EXPECT_TRUE(MotionSettings::IsReduced());
}

TEST_F(SettingsSceneTest, CombatAnnouncementsSwitchBetweenFullAndBriefAndAreKept) {
  const std::string button = std::string(kPanel) + "Announcements/Button";
  EXPECT_EQ(f.TextOf(button + "/Label"), "Full");
  // Switches there, back and there again, which shows both directions and ends on Brief, the
  // choice the reopened screen must show.
  for (const bool brief : {true, false, true}) {
    Stale();
    ASSERT_TRUE(f.Click(button));
    EXPECT_EQ(Settings().briefAnnouncements, brief);
    EXPECT_EQ(OnDisk(), Settings());
    EXPECT_EQ(f.TextOf(button + "/Label"), brief ? "Brief" : "Full");
    ASSERT_FALSE(f.Reader().Spoken().empty());
    EXPECT_EQ(f.Reader().Spoken().back().text, brief ? "Brief" : "Full");
  }
  ASSERT_TRUE(f.OpenStored("SettingsScene"));
  EXPECT_EQ(f.TextOf(button + "/Label"), "Brief");
  // The reader names the row with the choice.
  EXPECT_EQ(engine::AccessibleElement::SpokenTextOf(f.Find(button)), "Combat announcements: Brief");
}

TEST_F(SettingsSceneTest, ASpeedThatIsNotOfferedPlaysAtOneAndTheButtonMovesOnFromThere) {
  GameSettings edited = Settings();
  // Lies between two offered speeds, 200 and 300, so it matches none of the button's choices.
  edited.gameSpeed = 250;
  ASSERT_TRUE(SaveSystem().SaveSettings(edited));
  ASSERT_TRUE(f.OpenStored("SettingsScene"));
  EXPECT_TRUE(f.log.Contains("Game speed 250%")) << "the odd value is logged";
  EXPECT_EQ(f.world.GetTime().speed, 1);
  EXPECT_EQ(f.TextOf(std::string(kPanel) + "Speed/Button/Label"), "1\u00d7");
  EXPECT_EQ(Settings().gameSpeed, 250) << "kept until the player picks another";
  ASSERT_TRUE(f.Click(std::string(kPanel) + "Speed/Button"));
  // The step starts from the speed in effect, 100, and not from the stored 250, so the next choice
  // is 150 rather than 300.
  EXPECT_EQ(Settings().gameSpeed, 150);
}

// Holding the hurry key (F, or a pad's right trigger) runs the game three times the chosen speed,
// until it is let go.
TEST_F(SettingsSceneTest, HoldingHurryRunsTheGameFasterUntilLetGo) {
  ASSERT_TRUE(f.Click(std::string(kPanel) + "Speed/Button"));  // 1.5x
  auto& keyboard = f.world.GetService<engine::InputService>().GetInput().GetKeyboard();
  // Measures how far the game clock moves while the fixture advances by the given seconds; the
  // ratio of the two is the effective speed.
  auto gameTimeOver = [this](double seconds) {
    const double start = f.world.GetTime().time;
    f.Advance(seconds);
    return f.world.GetTime().time - start;
  };
  keyboard.SetKey(engine::Key::F, true);
  // Lets the key press take effect before measuring, so that no frame at the old speed falls
  // inside the timed second.
  f.Frames(2);
  // The chosen 1.5 times the hurry factor of 3 gives 4.5 game seconds in one second.
  EXPECT_NEAR(gameTimeOver(1.0), 4.5, 1e-3);
  keyboard.SetKey(engine::Key::F, false);
  f.Frames(2);
  EXPECT_NEAR(gameTimeOver(1.0), 1.5, 1e-3);
  EXPECT_EQ(Settings().gameSpeed, 150) << "hurrying changes no setting";

  engine::Gamepad& pad = f.world.GetService<engine::InputService>().GetInput().AddGamepad(
      engine::DeviceLayout::XInputController, "Xbox");
  pad.SetTrigger(engine::GamepadTrigger::Right, 1);
  f.Frames(2);
  EXPECT_FLOAT_EQ(f.world.GetTime().speed, 4.5f);
  pad.SetTrigger(engine::GamepadTrigger::Right, 0);
  f.Frames(2);
  EXPECT_FLOAT_EQ(f.world.GetTime().speed, 1.5f);
}

TEST_F(SettingsSceneTest, VolumesStopAtTheEndsAndStillSave) {
  // Starts from 3, so the fourth press already meets the lower end: 2, 1, 0, 0.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(f.Click("Canvas/Panel/Music/Minus"));
  EXPECT_EQ(Settings().musicVolume, 0);
  Stale();
  ASSERT_TRUE(f.Click("Canvas/Panel/Music/Minus"));
  EXPECT_EQ(Settings().musicVolume, 0);
  EXPECT_EQ(OnDisk(), Settings()) << "minus at 0 still saves";
  // From 8 the presses give 9, 10 and 10, the last one held at the top.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(f.Click("Canvas/Panel/Effects/Plus"));
  EXPECT_EQ(Settings().sfxVolume, 10);
  EXPECT_EQ(Slider("Effects").GetValue(), 10);
}

TEST_F(SettingsSceneTest, TheReaderSwitchAndShortcutsReachTheReader) {
  // The settings switch: silent about itself, only "On"; nothing saved.
  Stale();
  ASSERT_TRUE(f.Click("Canvas/Panel/ScreenReader/Toggle"));
  EXPECT_TRUE(f.Reader().IsActive());
  ASSERT_EQ(f.Reader().Spoken().size(), 1u);
  EXPECT_EQ(f.Reader().Spoken()[0].text, "On");
  // Here Stale() serves the opposite purpose: the odd coin count must survive, which shows that
  // the reader's switch did not write the settings.
  EXPECT_EQ(OnDisk().coins, kStaleCoins) << "the reader's state is its own, not a setting";

  // The keyboard: F8 and Alt+L switch with a spoken notification.
  f.Reader().ClearSpoken();
  f.PressKey(engine::Key::F8);
  EXPECT_FALSE(f.Reader().IsActive());
  f.PressKey(engine::Key::L, engine::Key::LeftAlt);
  EXPECT_TRUE(f.Reader().IsActive());
  ASSERT_EQ(f.Reader().Spoken().size(), 2u);
  EXPECT_EQ(f.Reader().Spoken()[0].text, "Screen reader: Off");
  EXPECT_EQ(f.Reader().Spoken()[1].text, "Screen reader: On");
  f.PressKey(engine::Key::L);
  EXPECT_TRUE(f.Reader().IsActive()) << "L alone is no shortcut";

  // Speech rate in steps of 10, kept within 1 to 100.
  struct Case {
    int from;
    engine::Key key;
    int to;
  };
  // The cases at the ends show the clamping: 95 + 10 is held at 100, and 5 - 10 at 1. The two from
  // 50 show the plain step each way.
  for (const Case& c :
       {Case{95, engine::Key::P, 100}, Case{100, engine::Key::P, 100}, Case{50, engine::Key::P, 60},
        Case{50, engine::Key::O, 40}, Case{5, engine::Key::O, 1}}) {
    // Sets the rate afresh for each case, so none depends on the result of the one before.
    f.Reader().SetSpeechRate(c.from);
    f.PressKey(c.key, engine::Key::LeftAlt);
    EXPECT_EQ(f.Reader().GetSpeechRate(), c.to) << c.from;
  }
}

TEST_F(SettingsSceneTest, WithTheReaderOnTheFilterIsNotOfferedAndIconButtonsAreNamed) {
  // Switched on before the scene is opened again, since the test is about what the screen offers
  // when it opens with the reader active.
  f.Reader().SetActive(true, false);
  ASSERT_TRUE(f.OpenStored("SettingsScene"));
  EXPECT_FALSE(f.Find("Canvas/Panel/Crt")->IsActiveSelf());
  EXPECT_EQ(engine::AccessibleElement::SpokenTextOf(f.Find("Canvas/Panel/Music/Plus")), "Music louder");
  EXPECT_EQ(engine::AccessibleElement::SpokenTextOf(f.Find("Canvas/Panel/Effects/Minus")),
            "Sound effects quieter");
}

TEST_F(SettingsSceneTest, APadStartsOnTheMusicAndSetsItWithTheStick) {
  f.world.GetService<engine::InputService>().GetInput().AddGamepad(engine::DeviceLayout::XInputController,
                                                                   "Xbox");
  // Opened again with the pad already connected, so that the opening itself selects the music
  // slider.
  ASSERT_TRUE(f.OpenStored("SettingsScene"));
  auto& events = f.world.GetService<engine::EventSystem>();
  ASSERT_EQ(events.GetSelected(), &Slider("Music").GetNode());
  Stale();
  // One move to the right raises the stored 3 by a single step to 4, and saves like a click would.
  events.Navigate(engine::MoveDirection::Right);
  EXPECT_EQ(Settings().musicVolume, 4);
  EXPECT_EQ(OnDisk(), Settings());
}

TEST_F(SettingsSceneTest, TheReaderSpeaksThePlayersLanguage) {
  EXPECT_EQ(f.Reader().Language(), "english");
  GameSettings japanese = Settings();
  japanese.locale = "jp";
  ASSERT_TRUE(SaveSystem().SaveSettings(japanese));
  ASSERT_TRUE(f.OpenStored("SettingsScene"));
  // The reader's language name is a separate string from the locale code, and is compared letter
  // for letter.
  EXPECT_EQ(f.Reader().Language(), "japenese");
  EXPECT_EQ(Label("Crt"), "オン");
  // An unknown locale yields an empty optional rather than some default language, so callers have
  // to handle the missing value.
  EXPECT_FALSE(AccessibleUtils::GetReaderLanguage("xx").has_value());
}

TEST_F(SettingsSceneTest, DoneGoesBackToTheTitle) {
  ASSERT_TRUE(f.Click("Canvas/Done"));
  // Gives the scene change time to finish before the current scene's name is read.
  f.Frames(2);
  EXPECT_EQ(f.SceneNow(), "StartScene");
}

}  // namespace

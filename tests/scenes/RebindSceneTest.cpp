// Changing controls on the settings screen through the window's own input path: keys and a virtual
// pad that SDL reports, the settings file written at once, and the choice back after a restart.
#include <gtest/gtest.h>

#include <string>

#include "Controller/ButtonIcon.h"
#include "Controller/PlayerControls.h"
#include "Utils/SaveSystem.h"
#include "engine/access/AccessibleElement.h"
#include "engine/input/InputService.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "support/MenuFixture.h"
#include "support/SdlDevices.h"

namespace {

const std::string kList = "Canvas/ControlsOverlay/Panel/";

class RebindSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.save().settings.locale = "en";
    ASSERT_TRUE(SaveSystem().SaveSettings(f.save().settings));
    ASSERT_TRUE(f.OpenStored("SettingsScene"));
    ASSERT_TRUE(devices.IsReady());
  }
  engine::Node* Cell(const std::string& row, const char* slot) { return f.Find(kList + row + "/" + slot); }
  std::string CellText(const std::string& row, const char* slot) {
    return f.TextOf(kList + row + "/" + slot + "/Label");
  }
  std::string Message() { return f.TextOf(kList + "Message"); }
  bool ListShown() { return f.Shown("Canvas/ControlsOverlay"); }
  // Opens the list from the settings panel and puts the focus on a cell, steering as a player does.
  void OpenAndSteer(const std::string& row, const char* slot, bool pad) {
    ASSERT_TRUE(devices.SteerTo(f.Find("Canvas/Panel/Controls/Change"), pad));
    Confirm(pad);
    ASSERT_TRUE(ListShown());
    ASSERT_TRUE(devices.SteerTo(Cell(row, slot), pad)) << row << "/" << slot;
  }
  void Confirm(bool pad) {
    if (pad) {
      devices.Press(SDL_CONTROLLER_BUTTON_A);
    } else {
      devices.Press(SDL_SCANCODE_RETURN);
    }
  }
  std::vector<std::string> OnDisk() {
    auto stored = f.Saved();
    return stored && stored->settings ? stored->settings->bindings
                                      : std::vector<std::string>{"(no settings)"};
  }
  // Which of the game's actions a key now performs, through a fresh instance of the action set.
  std::vector<std::string> ActionsOf(SDL_Scancode key) {
    auto& input = f.world.GetService<engine::InputService>();
    PlayerControls controls(input.GetInput(), input.GetControlsAsset());
    std::vector<std::string> fired;
    for (auto* action : {&controls.UI.Secondary, &controls.UI.Tertiary})
      action->OnPerformed(
          [&fired, action](const engine::InputCallbackContext&) { fired.push_back(action->GetName()); });
    controls.Enable();
    devices.Press(key);
    return fired;
  }
  MenuFixture f;
  SdlDevices devices{f.world};
};

TEST_F(RebindSceneTest, AKeyIsRebound_RefusedWhenTakenOrKept_CancelledWithEscape_AndKeptAfterRestart) {
  OpenAndSteer("Secondary", "Key", false);
  EXPECT_EQ(CellText("Secondary", "Key"), "D");
  Confirm(false);
  EXPECT_EQ(CellText("Secondary", "Key"), "...");
  EXPECT_EQ(f.Reader().Spoken().back().text, "Press a key for Draw a card / unlock (Esc cancels)");
  devices.Press(SDL_SCANCODE_K);
  EXPECT_EQ(CellText("Secondary", "Key"), "K");
  EXPECT_EQ(Message(), "Draw a card / unlock: K");
  EXPECT_EQ(engine::AccessibleElement::SpokenTextOf(Cell("Secondary", "Key")),
            "Draw a card / unlock, Keyboard: K");
  EXPECT_EQ(OnDisk(), std::vector<std::string>{"UI/Secondary|<Keyboard>/d|<Keyboard>/k"});

  // Taken by another action, kept for the menus: refused aloud, nothing changes.
  const struct {
    SDL_Scancode key;
    const char* message;
  } refused[] = {{SDL_SCANCODE_E, "E already does: End the turn / class info"},
                 {SDL_SCANCODE_TAB, "Tab stays with the menus (moving, pressing, going back)"},
                 {SDL_SCANCODE_UP, "↑ stays with the menus (moving, pressing, going back)"}};
  for (const auto& attempt : refused) {
    SCOPED_TRACE(attempt.message);
    ASSERT_TRUE(devices.SteerTo(Cell("Secondary", "Key"), false));
    Confirm(false);
    devices.Press(attempt.key);
    EXPECT_EQ(Message(), attempt.message);
    EXPECT_EQ(f.Reader().Spoken().back().text, attempt.message);
    EXPECT_EQ(CellText("Secondary", "Key"), "K");
  }

  // Escape gives up the wait and leaves the list open.
  ASSERT_TRUE(devices.SteerTo(Cell("Secondary", "Key"), false));
  Confirm(false);
  devices.Press(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(Message(), "Nothing was changed");
  EXPECT_TRUE(ListShown());
  EXPECT_EQ(OnDisk(), std::vector<std::string>{"UI/Secondary|<Keyboard>/d|<Keyboard>/k"});
  EXPECT_EQ(ActionsOf(SDL_SCANCODE_K), std::vector<std::string>{"Secondary"});

  // A restart: nothing in memory, the file alone brings the keys back (one more written by hand).
  EXPECT_EQ(f.TextOf("Canvas/Panel/ReaderKeys"),
            "F8, Alt+L: screen reader on/off. Alt+P / Alt+O: speak faster / slower. F1: help, F2: say again, "
            "F3: details");
  f.save().settings.bindings.push_back("Accessibility/Toggle|<Keyboard>/f8|<Keyboard>/f9");
  ASSERT_TRUE(SaveSystem().SaveSettings(f.save().settings));
  f.save().settings.bindings.clear();
  f.world.GetService<engine::InputService>().SetBoundControls(nullptr);
  ASSERT_TRUE(f.OpenStored("SettingsScene"));
  EXPECT_EQ(CellText("Secondary", "Key"), "K");
  EXPECT_EQ(ActionsOf(SDL_SCANCODE_K), std::vector<std::string>{"Secondary"});
  EXPECT_TRUE(ActionsOf(SDL_SCANCODE_D).empty());
  EXPECT_EQ(f.TextOf("Canvas/Panel/ReaderKeys"),
            "F9, Alt+L: screen reader on/off. Alt+P / Alt+O: speak faster / slower. F1: help, F2: say again, "
            "F3: details")
      << "the settings' line of reader keys follows";

  // Reset: the file's own keys again, on screen and on disk.
  ASSERT_TRUE(f.Click("Canvas/Panel/Controls/Change"));
  ASSERT_TRUE(f.Click(kList + "Reset"));
  EXPECT_EQ(CellText("Secondary", "Key"), "D");
  EXPECT_TRUE(OnDisk().empty());
  EXPECT_EQ(ActionsOf(SDL_SCANCODE_D), std::vector<std::string>{"Secondary"});
}

TEST_F(RebindSceneTest, WithTheReaderOnAWaitTakesTheKeyAndNothingElse) {
  engine::RecordingScreenReader& reader = f.Reader();
  devices.Press(SDL_SCANCODE_F8);
  ASSERT_TRUE(reader.IsActive());
  const auto readTo = [&](const engine::Node* target) {
    for (int i = 0; i < 40 && reader.GetFocus() != target; ++i) devices.Press(SDL_SCANCODE_TAB);
    return reader.GetFocus() == target;
  };
  ASSERT_TRUE(readTo(f.Find("Canvas/Panel/Controls/Change")));
  devices.Press(SDL_SCANCODE_RETURN);
  ASSERT_TRUE(ListShown());
  const engine::Node* cell = Cell("Secondary", "Key");
  ASSERT_TRUE(readTo(cell));

  // Each is refused by the wait and does nothing else: the reader's focus stays, the reader stays
  // on, and the only thing said is the refusal.
  const struct {
    SDL_Scancode key;
    const char* message;
  } refused[] = {{SDL_SCANCODE_DOWN, "↓ stays with the menus (moving, pressing, going back)"},
                 {SDL_SCANCODE_TAB, "Tab stays with the menus (moving, pressing, going back)"},
                 {SDL_SCANCODE_RETURN, "Return stays with the menus (moving, pressing, going back)"},
                 {SDL_SCANCODE_F2, "F2 already does: Reader: say the last again"},
                 {SDL_SCANCODE_F8, "F8 already does: Screen reader on / off"}};
  for (const auto& attempt : refused) {
    SCOPED_TRACE(attempt.message);
    devices.Press(SDL_SCANCODE_RETURN);
    ASSERT_EQ(CellText("Secondary", "Key"), "...");
    const size_t said = reader.Spoken().size();
    devices.Press(attempt.key);
    devices.Frames(3);
    EXPECT_EQ(reader.GetFocus(), cell);
    EXPECT_TRUE(reader.IsActive());
    ASSERT_EQ(reader.Spoken().size(), said + 1);
    EXPECT_EQ(reader.Spoken().back().text, attempt.message);
    EXPECT_EQ(CellText("Secondary", "Key"), "D");
  }

  devices.Press(SDL_SCANCODE_RETURN);
  devices.Press(SDL_SCANCODE_K);
  EXPECT_EQ(CellText("Secondary", "Key"), "K");
  devices.Press(SDL_SCANCODE_TAB);
  EXPECT_NE(reader.GetFocus(), cell) << "once the wait is over the reader moves again";
}

TEST_F(RebindSceneTest, APadPlayerRebindsAPadButtonAndCancelsWithTheBackButton) {
  ASSERT_TRUE(devices.PlugInPad());
  OpenAndSteer("Secondary", "Pad", true);
  EXPECT_EQ(CellText("Secondary", "Pad"), "X");
  EXPECT_EQ(CellText("Read", "Pad"), "-") << "an action with no pad button offers none";
  EXPECT_FALSE(f.Get<engine::Button>(kList + "Read/Pad").IsInteractable());

  Confirm(true);
  devices.Press(SDL_CONTROLLER_BUTTON_Y);
  EXPECT_EQ(Message(), "Y already does: End the turn / class info");
  Confirm(true);
  devices.Press(SDL_CONTROLLER_BUTTON_RIGHTSTICK);
  EXPECT_EQ(CellText("Secondary", "Pad"), "RS");
  EXPECT_EQ(OnDisk(), std::vector<std::string>{
                          "UI/Secondary|<XInputController>/buttonWest|<XInputController>/rightStickPress"});

  // The back button gives up a wait without closing the list; a second press closes it.
  Confirm(true);
  devices.Press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(Message(), "Nothing was changed");
  EXPECT_TRUE(ListShown());
  devices.Press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_FALSE(ListShown());
  EXPECT_FALSE(f.world.GetService<engine::InputService>().GetInput().IsCaptured())
      << "with every button let go the game's actions hear the pad again";

  // The button pictures follow: the Secondary hint now shows the stick press.
  auto& icon = f.Find("Canvas")->AddComponent<ButtonIcon>();
  icon.type = ButtonIcon::TYPE::SECONDARY;
  EXPECT_EQ(icon.GetIcon(), "Controller/Xbox/RS");
  icon.type = ButtonIcon::TYPE::TERTIARY;
  EXPECT_EQ(icon.GetIcon(), "Controller/Xbox/Y");
}

}  // namespace

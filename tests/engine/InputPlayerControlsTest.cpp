/*
 * These tests check the game's PlayerControls wrapper, which offers the actions of the loaded
 * asset as named members grouped by map. Each one builds the wrapper on an input system of its
 * own, enables it, feeds device state and calls Update, then asks the handles whether they
 * performed in that frame. Between them they cover the link from member to action name, the
 * bindings for pads and keys, and what the wrapper does when its asset can't be loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/PlayerControls.h"
#include "engine/core/Log.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"

namespace {

// A handle tied to the wrong action would still compile and run, so each member is compared with
// the name of the action it holds.
TEST(InputPlayerControls, ExposesEveryActionOfTheSetByName) {
  engine::InputSystem input;
  PlayerControls controls(input, PlayerControls::LoadAsset(VEX_TEST_RESOURCES));
  // The names are those in the asset, which may differ from the member: RightBumper stands for
  // "Right Bumper", with a space.
  const std::pair<const engine::InputAction*, const char*> actions[] = {
      {&controls.UI.Primary, "Primary"},
      {&controls.UI.Secondary, "Secondary"},
      {&controls.UI.Cancel, "Cancel"},
      {&controls.UI.Tertiary, "Tertiary"},
      {&controls.UI.Navigate, "Navigate"},
      {&controls.UI.Point, "Point"},
      {&controls.UI.Click, "Click"},
      {&controls.UI.ScrollWheel, "ScrollWheel"},
      {&controls.UI.MiddleClick, "MiddleClick"},
      {&controls.UI.RightClick, "RightClick"},
      {&controls.UI.TrackedDevicePosition, "TrackedDevicePosition"},
      {&controls.UI.TrackedDeviceOrientation, "TrackedDeviceOrientation"},
      {&controls.UI.Option, "Option"},
      {&controls.UI.Read, "Read"},
      {&controls.UI.RightBumper, "Right Bumper"},
      {&controls.UI.LeftBumper, "Left Bumper"},
      {&controls.UI.Hurry, "Hurry"},
      {&controls.Accessibility.Toggle, "Toggle"},
      {&controls.Accessibility.IncreaseSpeechRate, "IncreaseSpeechRate"},
      {&controls.Accessibility.ReduceSpeechRate, "ReduceSpeechRate"},
  };
  for (const auto& [action, name] : actions) EXPECT_EQ(action->GetName(), name);

  int bumps = 0, toggles = 0;
  controls.UI.RightBumper.OnPerformed([&](const engine::InputCallbackContext&) { ++bumps; });
  controls.Accessibility.Toggle.OnPerformed([&](const engine::InputCallbackContext&) { ++toggles; });
  controls.Enable();
  // Disabling one map after enabling the whole wrapper must leave the other alone, so of the two
  // keys pressed below only F8 gets through.
  controls.UI.Disable();
  input.GetKeyboard().SetKey(engine::Key::RightBracket, true);
  input.GetKeyboard().SetKey(engine::Key::F8, true);
  input.Update();
  EXPECT_EQ(bumps, 0);
  EXPECT_EQ(toggles, 1);
}

// Each pad keeps its own convention: Nintendo pads confirm east and cancel south, Xbox and
// PlayStation pads the other way round; on the keyboard Y is Primary, and no other key is.
TEST(InputPlayerControls, FaceButtonsAndKeysReachTheirActionsOnEveryLayout) {
  using engine::DeviceLayout;
  using engine::GamepadButton;
  // One row: the button pressed on a pad of this layout, and the one action among the faces below
  // that it must perform.
  struct PadCase {
    DeviceLayout layout;
    GamepadButton button;
    const char* action;
  };
  const PadCase pads[] = {
      {DeviceLayout::XInputController, GamepadButton::South, "Primary"},
      {DeviceLayout::XInputController, GamepadButton::West, "Secondary"},
      {DeviceLayout::XInputController, GamepadButton::East, "Cancel"},
      {DeviceLayout::XInputController, GamepadButton::North, "Tertiary"},
      {DeviceLayout::DualShockGamepad, GamepadButton::South, "Primary"},
      {DeviceLayout::DualShockGamepad, GamepadButton::West, "Secondary"},
      {DeviceLayout::DualShockGamepad, GamepadButton::East, "Cancel"},
      {DeviceLayout::DualShockGamepad, GamepadButton::North, "Tertiary"},
      {DeviceLayout::SwitchProControllerHID, GamepadButton::East, "Primary"},
      {DeviceLayout::SwitchProControllerHID, GamepadButton::North, "Secondary"},
      {DeviceLayout::SwitchProControllerHID, GamepadButton::South, "Cancel"},
      {DeviceLayout::SwitchProControllerHID, GamepadButton::West, "Tertiary"},
      {DeviceLayout::NPad, GamepadButton::East, "Primary"},
      {DeviceLayout::NPad, GamepadButton::North, "Secondary"},
      {DeviceLayout::NPad, GamepadButton::South, "Cancel"},
      {DeviceLayout::NPad, GamepadButton::West, "Tertiary"},
      {DeviceLayout::NPad, GamepadButton::Start, "Option"},
      {DeviceLayout::Gamepad, GamepadButton::RightShoulder, "Right Bumper"},
      {DeviceLayout::Gamepad, GamepadButton::LeftShoulder, "Left Bumper"},
  };
  // Each row is checked against all of these names, so a button that reaches its own action and a
  // second one fails as well. An action added to the pad table has to be listed here too, or its
  // row would never look for it.
  const char* const faces[] = {"Primary", "Secondary",    "Cancel",     "Tertiary",
                               "Option",  "Right Bumper", "Left Bumper"};
  for (const PadCase& c : pads) {
    engine::InputSystem input;
    PlayerControls controls(input, PlayerControls::LoadAsset(VEX_TEST_RESOURCES));
    controls.Enable();
    engine::Gamepad& pad = input.AddGamepad(c.layout, "pad");
    pad.SetButton(c.button, true);
    input.Update();
    for (const char* action : faces) {
      // The expected result is true only for the row's own action. For NPad East, Primary must
      // have performed and the other six must not. The flag lasts one frame, so it is read before
      // another Update.
      EXPECT_EQ(controls.GetSet().FindAction("UI", action).WasPerformedThisFrame(),
                std::string(action) == c.action)
          << engine::LayoutName(c.layout) << " " << static_cast<int>(c.button) << " " << action;
    }
  }

  // The keys go down in the listed order and stay down, so a modifier has to come before the key
  // it modifies.
  struct KeyCase {
    std::vector<engine::Key> keys;
    const char* map;
    const char* action;
  };
  const KeyCase keys[] = {
      {{engine::Key::D}, "UI", "Secondary"},
      {{engine::Key::E}, "UI", "Tertiary"},
      {{engine::Key::Escape}, "UI", "Cancel"},
      {{engine::Key::R}, "UI", "Read"},
      {{engine::Key::M}, "UI", "Option"},
      {{engine::Key::RightBracket}, "UI", "Right Bumper"},
      {{engine::Key::LeftBracket}, "UI", "Left Bumper"},
      {{engine::Key::F}, "UI", "Hurry"},
      {{engine::Key::F8}, "Accessibility", "Toggle"},
      {{engine::Key::LeftAlt, engine::Key::L}, "Accessibility", "Toggle"},
      {{engine::Key::LeftAlt, engine::Key::P}, "Accessibility", "IncreaseSpeechRate"},
      {{engine::Key::LeftAlt, engine::Key::O}, "Accessibility", "ReduceSpeechRate"},
  };
  for (const KeyCase& c : keys) {
    engine::InputSystem input;
    PlayerControls controls(input, PlayerControls::LoadAsset(VEX_TEST_RESOURCES));
    controls.Enable();
    for (engine::Key key : c.keys) {
      input.GetKeyboard().SetKey(key, true);
      // Each key gets its own frame. The check below sees only the last one, so the final key of a
      // chord must be the one that performs the action.
      input.Update();
    }
    EXPECT_TRUE(controls.GetSet().FindAction(c.map, c.action).WasPerformedThisFrame()) << c.action;
    // Primary is checked in every row to show that none of these keys confirms by accident.
    EXPECT_FALSE(controls.UI.Primary.WasPerformedThisFrame()) << c.action;
  }
  {
    // Y confirms a pop-up's question, as the pad's confirm button does.
    engine::InputSystem input;
    PlayerControls controls(input, PlayerControls::LoadAsset(VEX_TEST_RESOURCES));
    controls.Enable();
    input.GetKeyboard().SetKey(engine::Key::Y, true);
    input.Update();
    EXPECT_TRUE(controls.UI.Primary.WasPerformedThisFrame());
  }
  {
    // Hurry is held on a pad's right trigger, pressed past half way; the left one is not it.
    engine::InputSystem input;
    PlayerControls controls(input, PlayerControls::LoadAsset(VEX_TEST_RESOURCES));
    controls.Enable();
    engine::Gamepad& pad = input.AddGamepad(engine::DeviceLayout::XInputController, "pad");
    pad.SetTrigger(engine::GamepadTrigger::Left, 1);
    // The left trigger is fully pulled and the right one only to 0.3, so a binding to either
    // trigger, or a threshold that is too low, would show as pressed here. Raising the right one
    // to 0.9 is enough.
    pad.SetTrigger(engine::GamepadTrigger::Right, 0.3f);
    input.Update();
    EXPECT_FALSE(controls.UI.Hurry.IsPressed());
    pad.SetTrigger(engine::GamepadTrigger::Right, 0.9f);
    input.Update();
    EXPECT_TRUE(controls.UI.Hurry.IsPressed());
  }
}

TEST(InputPlayerControls, AMissingSetLeavesHandlesThatDoNothing) {
  // The failed load would write to the log, so a sink that drops its lines is in place just for
  // the constructor and is put back straight after.
  auto previous = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  engine::InputSystem input;
  PlayerControls controls(input, PlayerControls::LoadAsset("/no/such/folder"));
  engine::Log::SetSink(previous);
  // Adding a listener to a handle without an action must do no harm, and the listener must never
  // run even though Escape is pressed below.
  controls.UI.Cancel.OnPerformed([](const engine::InputCallbackContext&) { FAIL(); });
  controls.Enable();
  input.GetKeyboard().SetKey(engine::Key::Escape, true);
  input.Update();
  EXPECT_FALSE(controls.UI.Cancel.IsValid());
  // Enable was called above, yet the wrapper still reports itself as not enabled, because there is
  // no set to switch on.
  EXPECT_FALSE(controls.IsEnabled());
}

}  // namespace

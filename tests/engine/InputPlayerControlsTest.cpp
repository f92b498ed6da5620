#include <gtest/gtest.h>

#include "Controller/PlayerControls.h"
#include "engine/core/Log.h"

namespace {

TEST(InputPlayerControls, ExposesEveryActionOfTheSetByName) {
  engine::InputSystem input;
  PlayerControls controls(input, PlayerControls::LoadAsset(VEX_TEST_RESOURCES));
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
      {&controls.Accessibility.Toggle, "Toggle"},
      {&controls.Accessibility.IncreaseSpeechRate, "IncreaseSpeechRate"},
      {&controls.Accessibility.ReduceSpeechRate, "ReduceSpeechRate"},
  };
  for (const auto& [action, name] : actions) EXPECT_EQ(action->GetName(), name);

  int bumps = 0, toggles = 0;
  controls.UI.RightBumper.OnPerformed([&](const engine::InputCallbackContext&) { ++bumps; });
  controls.Accessibility.Toggle.OnPerformed([&](const engine::InputCallbackContext&) { ++toggles; });
  controls.Enable();
  controls.UI.Disable();
  input.GetKeyboard().SetKey(engine::Key::RightBracket, true);
  input.GetKeyboard().SetKey(engine::Key::F8, true);
  input.Update();
  EXPECT_EQ(bumps, 0);
  EXPECT_EQ(toggles, 1);
}

TEST(InputPlayerControls, AMissingSetLeavesHandlesThatDoNothing) {
  auto previous = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  engine::InputSystem input;
  PlayerControls controls(input, PlayerControls::LoadAsset("/no/such/folder"));
  engine::Log::SetSink(previous);
  controls.UI.Cancel.OnPerformed([](const engine::InputCallbackContext&) { FAIL(); });
  controls.Enable();
  input.GetKeyboard().SetKey(engine::Key::Escape, true);
  input.Update();
  EXPECT_FALSE(controls.UI.Cancel.IsValid());
  EXPECT_FALSE(controls.IsEnabled());
}

}  // namespace

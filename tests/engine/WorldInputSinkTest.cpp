/*
 * Feeds raw pointer, key, pad and wheel events into a WorldInputSink and checks both places they
 * reach: the UI, which reacts during the call, and the input devices and player actions, which
 * follow with the next world step. Tests therefore expect clicks, cancels and selection at once,
 * but step the world before reading positions, buttons or scroll from a device. The fixture builds
 * a canvas with two buttons and counts what they receive. A last test uses the InputService
 * without the sink, to see that missing controls are tolerated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/PlayerControls.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputService.h"
#include "engine/render/sdl/WorldInputSink.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::Button;
using engine::DeviceLayout;
using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Key;
using engine::Node;
using engine::PointerButton;
using engine::PointerKind;
using engine::Vec2;

// Sits beside the left button and counts the cancels that reach it. It holds a pointer to the
// fixture's counter, so the count can be read without finding the component.
struct CancelCounter : engine::Component, engine::CancelHandler {
  int* count;
  explicit CancelCounter(int& counter) : count(&counter) {}
  void OnCancel() override { ++*count; }
};

// A world with two buttons side by side, the sink in front of it and the game's controls loaded
// the way the executable loads them.
class WorldInputSinkTest : public testing::Test {
 protected:
  // The member initialisers below have already built the canvas, buttons and sink when this body
  // runs. It names the controls folder, connects the counters and runs one frame of no length
  // before a test sends anything.
  WorldInputSinkTest() {
    world.GetService<engine::InputService>().SetResourcesFolder(VEX_TEST_RESOURCES);
    canvas.FillParent();
    left.onClick.AddListener([this] { ++leftClicks; });
    right.onClick.AddListener([this] { ++rightClicks; });
    left.GetNode().AddComponent<CancelCounter>(cancels);
    world.Step(0);
  }
  // Anchors in the corner at (0, 0) make centre a canvas coordinate, the same as the events use.
  // At 80 by 40 the left button covers x 60..140 and the right one 260..340, both at y 80..120.
  Button& MakeButton(const char* name, Vec2 centre) {
    Node& node = canvas.CreateChild(name);
    node.anchorMin = node.anchorMax = {0, 0};
    node.anchoredPosition = centre;
    node.sizeDelta = {80, 40};
    node.AddComponent<engine::Image>();
    return node.AddComponent<Button>();
  }
  engine::EventSystem& Events() { return world.GetService<engine::EventSystem>(); }
  engine::InputSystem& Input() { return world.GetService<engine::InputService>().GetInput(); }

  engine::World world;
  // Order matters from here down: the canvas needs world, MakeButton needs canvas, and the sink
  // needs world.
  Node& canvas = world.CreateNode("Canvas");
  Button& left = MakeButton("Left", {100, 100});
  Button& right = MakeButton("Right", {300, 100});
  engine::WorldInputSink sink{world};
  int leftClicks = 0, rightClicks = 0, cancels = 0;
};

TEST_F(WorldInputSinkTest, MouseAndTouchClicksReachTheButtonAndTheDevices) {
  sink.OnPointerMoved(PointerKind::Mouse, 0, {90, 95});
  sink.OnPointerDown(PointerKind::Mouse, 0, PointerButton::Left, {90, 95});
  // A drift of 2 units between press and release is still a click.
  sink.OnPointerUp(PointerKind::Mouse, 0, PointerButton::Left, {92, 96});
  EXPECT_EQ(leftClicks, 1);
  // A press on one button released over the other clicks neither.
  sink.OnPointerDown(PointerKind::Mouse, 0, PointerButton::Left, {100, 100});
  sink.OnPointerUp(PointerKind::Mouse, 0, PointerButton::Left, {300, 100});
  EXPECT_EQ(leftClicks + rightClicks, 1);
  world.Step(1.0 / 60);
  // No move event led here: the release itself carries the position to the mouse.
  EXPECT_EQ(Input().GetMouse().GetPosition(), (Vec2{300, 100}));

  // A finger with SDL's large id taps the right button; a second finger meanwhile only feeds the
  // touchscreen, and the lifted finger leaves nothing hovered.
  const int64_t finger = 0x7fff0001, other = 42;
  sink.OnPointerDown(PointerKind::Touch, finger, PointerButton::Left, {310, 90});
  sink.OnPointerDown(PointerKind::Touch, other, PointerButton::Left, {100, 100});
  sink.OnPointerMoved(PointerKind::Touch, other, {120, 100});
  world.Step(1.0 / 60);
  EXPECT_TRUE(Input().GetTouchscreen().IsPressed(0));
  // Touches are numbered in the order they came down, not by their ids, so other is touch 1.
  EXPECT_EQ(Input().GetTouchscreen().GetPosition(1), (Vec2{120, 100}));
  sink.OnPointerUp(PointerKind::Touch, finger, PointerButton::Left, {310, 90});
  EXPECT_EQ(rightClicks, 1);
  EXPECT_EQ(leftClicks, 1);
  EXPECT_EQ(Events().GetHovered(), nullptr);
  sink.OnPointerUp(PointerKind::Touch, other, PointerButton::Left, {120, 100});
  EXPECT_EQ(leftClicks, 1);  // never the UI's pointer
}

TEST_F(WorldInputSinkTest, EachPadConfirmsAndCancelsByItsOwnConvention) {
  const struct {
    DeviceLayout layout;
    GamepadButton confirm, cancel;
  } pads[] = {
      {DeviceLayout::SwitchProControllerHID, GamepadButton::East, GamepadButton::South},
      {DeviceLayout::NPad, GamepadButton::East, GamepadButton::South},
      {DeviceLayout::XInputController, GamepadButton::South, GamepadButton::East},
      {DeviceLayout::DualShockGamepad, GamepadButton::South, GamepadButton::East},
      {DeviceLayout::Gamepad, GamepadButton::South, GamepadButton::East},
  };
  // The pad and key events name no target; submit and cancel go to the selected node, which holds
  // both the button and the counter.
  left.Select();
  int id = 0;
  for (const auto& pad : pads) {
    const int clicks = leftClicks, cancelled = cancels;
    sink.OnGamepadAdded(++id, pad.layout, "pad");
    // Cancel goes first, so a swapped pair would show up as a click before confirm is tried.
    sink.OnGamepadButton(id, pad.cancel, true);
    sink.OnGamepadButton(id, pad.cancel, false);
    EXPECT_EQ(leftClicks, clicks) << engine::LayoutName(pad.layout);
    EXPECT_EQ(cancels, cancelled + 1) << engine::LayoutName(pad.layout);
    sink.OnGamepadButton(id, pad.confirm, true);
    EXPECT_EQ(leftClicks, clicks + 1) << engine::LayoutName(pad.layout);
    sink.OnGamepadButton(id, pad.confirm, false);
  }
  // Enter, keypad Enter and Space submit; a key repeat does not; Escape cancels.
  const int clicks = leftClicks;
  for (Key key : {Key::Enter, Key::NumpadEnter, Key::Space}) {
    sink.OnKeyDown(key, 0, false);
    sink.OnKeyDown(key, 0, true);
    sink.OnKeyUp(key, 0);
  }
  EXPECT_EQ(leftClicks, clicks + 3);
  sink.OnKeyDown(Key::Escape, 0, false);
  // One cancel from each of the five pads and one from Escape.
  EXPECT_EQ(cancels, static_cast<int>(std::size(pads)) + 1);
}

TEST_F(WorldInputSinkTest, ArrowsDpadAndStickMoveTheSelection) {
  left.Select();
  sink.OnKeyDown(Key::RightArrow, 0, false);
  EXPECT_EQ(Events().GetSelected(), &right.GetNode());
  sink.OnKeyUp(Key::RightArrow, 0);

  sink.OnGamepadAdded(7, DeviceLayout::XInputController, "pad");
  sink.OnGamepadButton(7, GamepadButton::DpadLeft, true);
  EXPECT_EQ(Events().GetSelected(), &left.GetNode());
  sink.OnGamepadButton(7, GamepadButton::DpadLeft, false);

  // A small push is inside the dead zone; a full one steps, and held it repeats.
  sink.OnGamepadAxis(7, GamepadAxis::LeftX, 0.3f);
  EXPECT_EQ(Events().GetSelected(), &left.GetNode());
  sink.OnGamepadAxis(7, GamepadAxis::LeftX, 1.0f);
  EXPECT_EQ(Events().GetSelected(), &right.GetNode());
  // Back to the centre first, so the push to the left begins as a new one.
  sink.OnGamepadAxis(7, GamepadAxis::LeftX, 0);
  sink.OnGamepadAxis(7, GamepadAxis::LeftX, -1.0f);
  EXPECT_EQ(Events().GetSelected(), &left.GetNode());
  // Unplugging the pad mid-push lets the selection rest.
  sink.OnGamepadRemoved(7);
  // The stick was last at full left. The key moves right, and nothing left over from the pad pulls
  // the selection back.
  sink.OnKeyDown(Key::RightArrow, 0, false);
  EXPECT_EQ(Events().GetSelected(), &right.GetNode());
}

TEST_F(WorldInputSinkTest, KeysAndPadButtonsFireThePlayerControlsOfEnabledInstancesAtTheNextFrame) {
  auto& service = world.GetService<engine::InputService>();
  ASSERT_NE(service.GetControlsAsset(), nullptr);
  EXPECT_EQ(service.GetControlsAsset().get(), service.GetControlsAsset().get());  // read once
  // Both instances share one input and one asset, but are enabled separately; the second is never
  // enabled, so its callback must stay silent.
  PlayerControls enabled(service.GetInput(), service.GetControlsAsset());
  PlayerControls disabled(service.GetInput(), service.GetControlsAsset());
  std::vector<std::string> fired;
  enabled.UI.Read.OnPerformed([&](const engine::InputCallbackContext&) { fired.push_back("Read"); });
  enabled.UI.Primary.OnPerformed([&](const engine::InputCallbackContext&) { fired.push_back("Primary"); });
  enabled.UI.Cancel.OnPerformed([&](const engine::InputCallbackContext&) { fired.push_back("Cancel"); });
  disabled.UI.Read.OnPerformed([&](const engine::InputCallbackContext&) { fired.push_back("disabled"); });
  enabled.Enable();

  sink.OnKeyDown(Key::R, 0, false);
  EXPECT_TRUE(fired.empty());  // actions move with the world's frame, not with the event
  world.Step(1.0 / 60);
  EXPECT_EQ(fired, std::vector<std::string>{"Read"});

  // The Nintendo pad's east button is its Primary; its south button is Cancel.
  sink.OnGamepadAdded(3, DeviceLayout::SwitchProControllerHID, "Pro Controller");
  sink.OnGamepadButton(3, GamepadButton::East, true);
  sink.OnGamepadButton(3, GamepadButton::South, true);
  world.Step(1.0 / 60);
  // Both pad presses fall in one frame and both actions fire in it. R is still down, since no
  // key-up was sent, yet Read appears only once: it fires on the press, not for each frame held.
  EXPECT_EQ(fired, (std::vector<std::string>{"Read", "Primary", "Cancel"}));
}

TEST_F(WorldInputSinkTest, ARemovedPadIsGone) {
  sink.OnGamepadAdded(5, DeviceLayout::DualShockGamepad, "DualSense");
  sink.OnGamepadAdded(5, DeviceLayout::DualShockGamepad, "DualSense");  // announced twice
  ASSERT_NE(sink.FindGamepad(5), nullptr);
  EXPECT_EQ(Input().GetGamepads().size(), 1u);
  EXPECT_EQ(sink.FindGamepad(5)->GetName(), "DualSense");
  sink.OnGamepadButton(5, GamepadButton::West, true);
  world.Step(1.0 / 60);
  EXPECT_TRUE(Input().GetGamepads()[0]->IsPressed(GamepadButton::West));

  sink.OnGamepadRemoved(5);
  // The removal shows at once in the sink and the gamepad list, without waiting for a step, even
  // though West was still held.
  EXPECT_EQ(sink.FindGamepad(5), nullptr);
  EXPECT_EQ(sink.GetGamepadCount(), 0u);
  EXPECT_TRUE(Input().GetGamepads().empty());
  // Late events for it are dropped, and the next frame frees the device.
  sink.OnGamepadButton(5, GamepadButton::North, true);
  sink.OnGamepadAxis(5, GamepadAxis::LeftX, 1);
  world.Step(1.0 / 60);
  EXPECT_EQ(Input().GetCurrentGamepad(), nullptr);
  for (const auto& device : Input().GetDevices()) EXPECT_NE(device->GetKind(), engine::DeviceKind::Gamepad);
}

TEST_F(WorldInputSinkTest, AWheelStepScrollsTheViewTwentyUnits) {
  Node& view = canvas.CreateChild("View");
  view.anchorMin = view.anchorMax = {0, 0};
  // Above the buttons: the view covers y 225..275, so the wheel meets the view alone.
  view.anchoredPosition = {200, 250};
  view.sizeDelta = {100, 50};
  view.AddComponent<engine::Image>();
  Node& content = view.CreateChild("Content");
  content.sizeDelta = {100, 400};
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.content = content;
  scroll.horizontal = false;
  // No limits and no glide, so the distance measured is that of the wheel step alone.
  scroll.movementType = engine::ScrollRect::MovementType::Unrestricted;
  scroll.inertia = false;
  world.Step(1.0 / 60);
  const float before = content.anchoredPosition.y;
  sink.OnScroll({200, 250}, {0, -1});  // a notch towards the player
  EXPECT_FLOAT_EQ(content.anchoredPosition.y - before, 20);
  world.Step(1.0 / 60);
  // The UI got the notch during the call; the mouse shows it for the frame that follows.
  EXPECT_EQ(Input().GetMouse().GetScroll(), (Vec2{0, -1}));
}

TEST(InputService, WithoutTheControlsFileThereAreNoneAndOneLogLine) {
  std::vector<std::string> lines;
  auto previous =
      engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  engine::World world;
  auto& service = world.GetService<engine::InputService>();
  EXPECT_EQ(service.GetControlsAsset(), nullptr);  // no folder given
  service.SetResourcesFolder("/no/such/folder");
  EXPECT_EQ(service.GetControlsAsset(), nullptr);
  EXPECT_EQ(service.GetControlsAsset(), nullptr);
  engine::Log::SetSink(previous);
  // Three requests find nothing, but not each of them writes a line.
  EXPECT_EQ(lines.size(), 2u);
  // Controls made from nothing do nothing, frame after frame.
  PlayerControls controls(service.GetInput(), service.GetControlsAsset());
  // The asset is null here, and building, enabling and stepping must still go through.
  controls.Enable();
  world.Step(1.0 / 60);
  EXPECT_EQ(service.GetInput().GetFrame(), 1u);
}

}  // namespace

/*
 * Feeds input callbacks to two receivers: device objects that hold the current state, and the UI
 * event system that gets pointer, scroll, submit and cancel calls straight away. Fingers pass
 * through a table of touch slots, and one slot at a time also drives the UI pointer. Arrow keys,
 * d-pads and left sticks are remembered here, and a change to one of them recomputes a single
 * navigation vector from all of them. Device state is written before the UI is told, so a UI
 * handler that reads the devices sees the new values.
 */
#include "engine/render/sdl/WorldInputSink.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/InputService.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

// These values index the four-element held arrays, so their order must match the arrays' up, down,
// left, right.
enum Direction { kUp, kDown, kLeft, kRight };

// A button other than right or middle counts as left.
MouseButton ToMouseButton(PointerButton button) {
  switch (button) {
    case PointerButton::Right:
      return MouseButton::Right;
    case PointerButton::Middle:
      return MouseButton::Middle;
    default:
      return MouseButton::Left;
  }
}

// Returns -1 for other keys. Callers must test for >= 0, since kUp is 0.
int ArrowDirection(Key key) {
  switch (key) {
    case Key::UpArrow:
      return kUp;
    case Key::DownArrow:
      return kDown;
    case Key::LeftArrow:
      return kLeft;
    case Key::RightArrow:
      return kRight;
    default:
      return -1;
  }
}

int DpadDirection(GamepadButton button) {
  switch (button) {
    case GamepadButton::DpadUp:
      return kUp;
    case GamepadButton::DpadDown:
      return kDown;
    case GamepadButton::DpadLeft:
      return kLeft;
    case GamepadButton::DpadRight:
      return kRight;
    default:
      return -1;
  }
}

// Opposite directions cancel out, and y grows upwards. Up with right gives {1, 1}, which is not
// scaled back to length 1.
Vec2 FromDirections(const bool (&held)[4]) {
  return {static_cast<float>(held[kRight]) - static_cast<float>(held[kLeft]),
          static_cast<float>(held[kUp]) - static_cast<float>(held[kDown])};
}

// The larger axis rather than the length, so a diagonal {1, 1} counts as 1, no stronger than a
// single arrow.
float Strength(Vec2 v) {
  return std::max(std::fabs(v.x), std::fabs(v.y));
}

}  // namespace

// Both services are looked up once and kept as references, so they must already be in the world
// when the sink is built.
WorldInputSink::WorldInputSink(World& world)
    : input_(world.GetService<InputService>().GetInput()), events_(world.GetService<EventSystem>()) {}

Gamepad* WorldInputSink::FindGamepad(int pad) const {
  auto it = pads_.find(pad);
  return it == pads_.end() ? nullptr : it->second.device;
}

GamepadButton WorldInputSink::ConfirmButton(DeviceLayout layout) {
  const bool nintendo = layout == DeviceLayout::SwitchProControllerHID || layout == DeviceLayout::NPad;
  return nintendo ? GamepadButton::East : GamepadButton::South;
}

// Derived from ConfirmButton so that the two can never be the same button.
GamepadButton WorldInputSink::CancelButton(DeviceLayout layout) {
  return ConfirmButton(layout) == GamepadButton::East ? GamepadButton::South : GamepadButton::East;
}

// ---------------------------------------------------------------- pointers

void WorldInputSink::MovePointer(Vec2 position) {
  // A repeated position is dropped, but with no pointer present the move is sent even if the
  // position is unchanged, because it brings the pointer back.
  if (!events_.HasPointer() || events_.GetPointerPosition() != position) events_.PointerMoved(position);
}

int WorldInputSink::FindTouchSlot(int64_t finger) const {
  for (size_t i = 0; i < fingers_.size(); ++i) {
    // The down test matters: a freed slot keeps its old id, which a later finger may carry again.
    if (fingers_[i].down && fingers_[i].id == finger) return static_cast<int>(i);
  }
  return -1;
}

// A finger that is already down keeps its slot; otherwise the lowest free one is taken. With slots
// 0 and 1 in use, lifting the finger in 0 gives that slot to the next finger while the other stays
// in 1.
int WorldInputSink::ClaimTouchSlot(int64_t finger) {
  if (const int slot = FindTouchSlot(finger); slot >= 0) return slot;
  for (size_t i = 0; i < fingers_.size(); ++i) {
    if (fingers_[i].down) continue;
    fingers_[i] = {true, finger};
    return static_cast<int>(i);
  }
  return -1;  // an eleventh finger: the touchscreen has no slot for it
}

void WorldInputSink::OnPointerMoved(PointerKind kind, int64_t pointer, Vec2 position) {
  if (kind == PointerKind::Mouse) {
    input_.GetMouse().SetPosition(position);
    MovePointer(position);
    return;
  }
  const int slot = FindTouchSlot(pointer);
  if (slot < 0) return;  // a finger that never came down here
  input_.GetTouchscreen().SetTouch(slot, position, true);
  if (slot == uiFinger_) MovePointer(position);
}

void WorldInputSink::OnPointerDown(PointerKind kind, int64_t pointer, PointerButton button, Vec2 position) {
  if (kind == PointerKind::Mouse) {
    Mouse& mouse = input_.GetMouse();
    mouse.SetPosition(position);
    mouse.SetButton(ToMouseButton(button), true);
    // The pointer moves before the press, so the press lands at this event's position and not at
    // the last one.
    MovePointer(position);
    events_.PointerDown(button);
    return;
  }
  const int slot = ClaimTouchSlot(pointer);
  if (slot < 0) return;
  input_.GetTouchscreen().SetTouch(slot, position, true);
  // Later fingers leave the UI pointer alone. When the driving finger lifts, those still down do
  // not take over; the next new finger does.
  if (uiFinger_ < 0) {
    uiFinger_ = slot;
    MovePointer(position);
    events_.PointerDown(PointerButton::Left);
  }
}

void WorldInputSink::OnPointerUp(PointerKind kind, int64_t pointer, PointerButton button, Vec2 position) {
  if (kind == PointerKind::Mouse) {
    Mouse& mouse = input_.GetMouse();
    mouse.SetPosition(position);
    mouse.SetButton(ToMouseButton(button), false);
    MovePointer(position);
    events_.PointerUp(button);
    return;
  }
  const int slot = FindTouchSlot(pointer);
  if (slot < 0) return;
  input_.GetTouchscreen().SetTouch(slot, position, false);
  // Frees the slot for ClaimTouchSlot once the touchscreen has been told of the release.
  fingers_[static_cast<size_t>(slot)].down = false;
  if (slot == uiFinger_) {
    uiFinger_ = -1;
    // The UI needs the final position before the release, and the release before the pointer
    // leaves.
    MovePointer(position);
    events_.PointerUp(PointerButton::Left);
    // A lifted finger hovers over nothing.
    events_.PointerLeave();
  }
}

void WorldInputSink::OnPointerLeave() {
  // A finger still on the screen keeps the pointer.
  if (uiFinger_ < 0) events_.PointerLeave();
}

void WorldInputSink::OnScroll(Vec2 position, Vec2 delta) {
  input_.GetMouse().AddScroll(delta);
  MovePointer(position);
  // The mouse device gets the raw steps while the UI gets canvas units: a delta of {0, -2} scrolls
  // by {0, -40}.
  events_.Scroll(delta * kScrollUnitsPerStep);
}

// ---------------------------------------------------------------- keys

void WorldInputSink::OnKeyDown(Key key, uint8_t, bool repeat) {
  // The event system repeats held directions itself; a held Enter submits once.
  if (repeat) return;
  input_.GetKeyboard().SetKey(key, true);
  // The held arrow is stored rather than sent as a step, so two arrows can combine and a release
  // can fall back to whatever else is held.
  if (const int arrow = ArrowDirection(key); arrow >= 0) {
    arrows_[arrow] = true;
    UpdateNavigation();
  } else if (key == Key::Enter || key == Key::NumpadEnter || key == Key::Space) {
    events_.Submit();
  } else if (key == Key::Escape) {
    events_.Cancel();
  }
}

// Submit and cancel act on the press, so a release matters only to the keyboard state and the
// arrows.
void WorldInputSink::OnKeyUp(Key key, uint8_t) {
  input_.GetKeyboard().SetKey(key, false);
  if (const int arrow = ArrowDirection(key); arrow >= 0) {
    arrows_[arrow] = false;
    UpdateNavigation();
  }
}

void WorldInputSink::OnText(std::string_view) {
  // Nothing in the game takes typed text.
}

// ---------------------------------------------------------------- pads

void WorldInputSink::OnGamepadAdded(int pad, DeviceLayout layout, std::string_view name) {
  // A second announcement of a known id is ignored; adding again would overwrite the pointer
  // needed to remove the first device.
  if (pads_.contains(pad)) return;
  pads_[pad].device = &input_.AddGamepad(layout, std::string(name));
}

void WorldInputSink::OnGamepadRemoved(int pad) {
  auto it = pads_.find(pad);
  if (it == pads_.end()) return;
  // The device goes before its entry, because the iterator that leads to it is invalid after the
  // erase.
  input_.RemoveDevice(*it->second.device);
  pads_.erase(it);
  // Whatever the pad held no longer steers the selection.
  UpdateNavigation();
}

void WorldInputSink::OnGamepadButton(int pad, GamepadButton button, bool down) {
  auto it = pads_.find(pad);
  if (it == pads_.end()) return;
  Pad& state = it->second;
  // The device records both press and release, whatever the UI makes of the button.
  state.device->SetButton(button, down);
  if (const int direction = DpadDirection(button); direction >= 0) {
    state.dpad[direction] = down;
    UpdateNavigation();
    return;
  }
  // A release neither submits nor cancels, so one press acts once.
  if (!down) return;
  const DeviceLayout layout = state.device->GetLayout();
  // The layout decides the meaning: East submits on a Switch Pro pad and cancels on pads outside
  // the Nintendo layouts.
  if (button == ConfirmButton(layout)) {
    events_.Submit();
  } else if (button == CancelButton(layout)) {
    events_.Cancel();
  }
}

void WorldInputSink::OnGamepadAxis(int pad, GamepadAxis axis, float value) {
  auto it = pads_.find(pad);
  if (it == pads_.end()) return;
  Pad& state = it->second;
  Gamepad& device = *state.device;
  switch (axis) {
    case GamepadAxis::LeftX:
    case GamepadAxis::LeftY:
      (axis == GamepadAxis::LeftX ? state.leftStick.x : state.leftStick.y) = value;
      // Each event carries one axis, so the other comes from the stored stick: LeftX 0.5 after
      // LeftY 1 sends {0.5, 1}.
      device.SetStick(GamepadStick::Left, state.leftStick);
      UpdateNavigation();
      break;
    case GamepadAxis::RightX:
    case GamepadAxis::RightY:
      (axis == GamepadAxis::RightX ? state.rightStick.x : state.rightStick.y) = value;
      // The right stick reaches the device but takes no part in navigation.
      device.SetStick(GamepadStick::Right, state.rightStick);
      break;
    case GamepadAxis::LeftTrigger:
      device.SetTrigger(GamepadTrigger::Left, value);
      break;
    case GamepadAxis::RightTrigger:
      device.SetTrigger(GamepadTrigger::Right, value);
      break;
    case GamepadAxis::Count:
      break;
  }
}

void WorldInputSink::UpdateNavigation() {
  // The strongest push wins, so a resting stick on one pad does not hide the arrows or a d-pad.
  Vec2 strongest = FromDirections(arrows_);
  for (const auto& [id, pad] : pads_) {
    for (const Vec2 candidate : {FromDirections(pad.dpad), pad.leftStick}) {
      // A strict comparison, so a tie keeps the earlier candidate: a held arrow with strength 1
      // stays ahead of a stick pushed to 1. With nothing held and the sticks at zero, the result
      // is {0, 0}, which stops navigation.
      if (Strength(candidate) > Strength(strongest)) strongest = candidate;
    }
  }
  events_.SetNavigateVector(strongest);
}

}  // namespace engine

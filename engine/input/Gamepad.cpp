/*
 * Queues pad input as changes to a flat array of floats and reads the pad's state back from the
 * same offsets. Buttons sit at their enum value, followed by triggers, the d-pad vector and the
 * sticks. Setters clamp or filter values before queueing them, while the d-pad vector is derived
 * from its four buttons.
 */
#include "engine/input/Gamepad.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {
constexpr uint16_t kDpadUp = static_cast<uint16_t>(GamepadButton::DpadUp);

// Button offsets must equal the GamepadButton values, because SetButton and IsPressed use the enum
// value directly as the offset.
constexpr std::array<ControlInfo, 19> kControls = {{
    {"buttonSouth", 0, 1},
    {"buttonEast", 1, 1},
    {"buttonWest", 2, 1},
    {"buttonNorth", 3, 1},
    {"leftShoulder", 4, 1},
    {"rightShoulder", 5, 1},
    {"start", 6, 1},
    {"select", 7, 1},
    {"leftStickPress", 8, 1},
    {"rightStickPress", 9, 1},
    {"dpad/up", kDpadUp, 1},
    {"dpad/down", kDpadUp + 1, 1},
    {"dpad/left", kDpadUp + 2, 1},
    {"dpad/right", kDpadUp + 3, 1},
    {"leftTrigger", Gamepad::kLeftTrigger, 1},
    {"rightTrigger", Gamepad::kRightTrigger, 1},
    {"dpad", Gamepad::kDpad, 2, 0, 1, true},
    {"leftStick", Gamepad::kLeftStick, 2},
    {"rightStick", Gamepad::kRightStick, 2},
}};

// Works on the vector's length, so direction is kept. A stick at (0.525, 0) becomes (0.4 / 0.8, 0)
// = (0.5, 0), and a corner at (1, 1) is cut to length 1. The early return also keeps a zero length
// out of the division.
Vec2 ApplyDeadZone(Vec2 v) {
  const float length = v.Length();
  if (length < Gamepad::kStickDeadZoneMin) return {};
  const float scaled = std::min(1.0f, (length - Gamepad::kStickDeadZoneMin) /
                                          (Gamepad::kStickDeadZoneMax - Gamepad::kStickDeadZoneMin));
  return v * (scaled / length);
}
}  // namespace

Gamepad::Gamepad(InputSystem& system, uint32_t id, DeviceLayout layout, std::string name)
    : InputDevice(system, id, layout, std::move(name), kStateSize) {}

void Gamepad::SetButton(GamepadButton button, bool pressed) {
  // Count is 14, the same offset as kLeftTrigger, so letting it through would write to the
  // trigger.
  if (button >= GamepadButton::Count) return;
  Queue(static_cast<uint16_t>(button), 1, InputValue::Float(pressed ? 1.0f : 0.0f));
}

void Gamepad::SetTrigger(GamepadTrigger trigger, float value) {
  Queue(trigger == GamepadTrigger::Left ? kLeftTrigger : kRightTrigger, 1,
        InputValue::Float(std::clamp(value, 0.0f, 1.0f)));
}

void Gamepad::SetStick(GamepadStick stick, Vec2 value) {
  const Vec2 clamped{std::clamp(value.x, -1.0f, 1.0f), std::clamp(value.y, -1.0f, 1.0f)};
  Queue(stick == GamepadStick::Left ? kLeftStick : kRightStick, 2,
        InputValue::Vector2(ApplyDeadZone(clamped)));
}

bool Gamepad::IsPressed(GamepadButton button) const {
  return button < GamepadButton::Count && State(static_cast<uint16_t>(button)) >= 0.5f;
}

float Gamepad::GetTrigger(GamepadTrigger trigger) const {
  return State(trigger == GamepadTrigger::Left ? kLeftTrigger : kRightTrigger);
}

Vec2 Gamepad::GetStick(GamepadStick stick) const {
  const uint16_t offset = stick == GamepadStick::Left ? kLeftStick : kRightStick;
  return {State(offset), State(offset + 1)};
}

Vec2 Gamepad::GetDpad() const {
  return {State(kDpad), State(kDpad + 1)};
}

std::span<const ControlInfo> Gamepad::GetControls() const {
  return kControls;
}

std::span<const ControlInfo> Gamepad::Controls() {
  return kControls;
}

// Recomputes the d-pad vector from the stored button states, so the changed button must already be
// in the state. Opposite buttons cancel to 0. Reports one offset, the vector's first, and nothing
// when the vector stays the same; out needs room for one entry.
int Gamepad::UpdateDerived(uint16_t changed, uint16_t* out) {
  if (changed < kDpadUp || changed > kDpadUp + 3) return 0;
  const float x = State(kDpadUp + 3) - State(kDpadUp + 2);
  const float y = State(kDpadUp) - State(kDpadUp + 1);
  if (State(kDpad) == x && State(kDpad + 1) == y) return 0;
  SetState(kDpad, x);
  SetState(kDpad + 1, y);
  out[0] = kDpad;
  return 1;
}

}  // namespace engine

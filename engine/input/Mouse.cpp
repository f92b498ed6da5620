/*
 * Maps mouse setters and getters onto nine floats: position at 0 and 1, scroll at 2 and 3, buttons
 * from 4 on.
 */
#include "engine/input/Mouse.h"

#include <array>

namespace engine {

namespace {
// The button entries follow the order of MouseButton, as SetButton and IsPressed add the enum
// value to kLeftButton: Back is 4 + 4 = 8.
constexpr std::array<ControlInfo, 7> kControls = {{
    {"position", Mouse::kPosition, 2},
    {"scroll", Mouse::kScroll, 2, 0, 1, false, true},
    {"leftButton", Mouse::kLeftButton, 1},
    {"rightButton", Mouse::kLeftButton + 1, 1},
    {"middleButton", Mouse::kLeftButton + 2, 1},
    {"forwardButton", Mouse::kLeftButton + 3, 1},
    {"backButton", Mouse::kLeftButton + 4, 1},
}};
}  // namespace

Mouse::Mouse(InputSystem& system, uint32_t id)
    : InputDevice(system, id, DeviceLayout::Mouse, "Mouse", kStateSize) {}

void Mouse::SetPosition(Vec2 position) {
  Queue(kPosition, 2, InputValue::Vector2(position));
}

void Mouse::SetButton(MouseButton button, bool pressed) {
  Queue(static_cast<uint16_t>(kLeftButton + static_cast<int>(button)), 1,
        InputValue::Float(pressed ? 1.0f : 0.0f));
}

void Mouse::AddScroll(Vec2 delta) {
  pendingScroll_ += delta;
  // Queues the running total, because a write replaces the value: steps of 1 and 2 queue 1, then
  // 3. EndFrame clears the total.
  Queue(kScroll, 2, InputValue::Vector2(pendingScroll_));
}

Vec2 Mouse::GetPosition() const {
  return {State(kPosition), State(kPosition + 1)};
}

Vec2 Mouse::GetScroll() const {
  return {State(kScroll), State(kScroll + 1)};
}

bool Mouse::IsPressed(MouseButton button) const {
  return State(static_cast<uint16_t>(kLeftButton + static_cast<int>(button))) >= 0.5f;
}

std::span<const ControlInfo> Mouse::GetControls() const {
  return kControls;
}

std::span<const ControlInfo> Mouse::Controls() {
  return kControls;
}

}  // namespace engine

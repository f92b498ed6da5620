/*
 * Gives each pen input its own slot in a seven-float state; setters queue a change for the next
 * Update and getters read what has been applied.
 */
#include "engine/input/Pen.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {
constexpr std::array<ControlInfo, 6> kControls = {{
    {"position", Pen::kPosition, 2},
    {"tip", Pen::kTip, 1},
    {"pressure", Pen::kPressure, 1},
    {"eraser", Pen::kEraser, 1},
    {"barrelButton", Pen::kBarrel, 1},
    {"inRange", Pen::kInRange, 1},
}};

// Buttons share the float state with the axes, so on and off are stored as 1 and 0.
InputValue Flag(bool on) {
  return InputValue::Float(on ? 1.0f : 0.0f);
}
}  // namespace

Pen::Pen(InputSystem& system, uint32_t id) : InputDevice(system, id, DeviceLayout::Pen, "Pen", kStateSize) {}

void Pen::SetPosition(Vec2 position) {
  Queue(kPosition, 2, InputValue::Vector2(position));
}
void Pen::SetTip(bool touching) {
  Queue(kTip, 1, Flag(touching));
}
void Pen::SetPressure(float pressure) {
  // Out-of-range readings are limited before queueing: 1.3 is stored as 1. The tip is not touched;
  // SetTip reports contact separately.
  Queue(kPressure, 1, InputValue::Float(std::clamp(pressure, 0.0f, 1.0f)));
}
void Pen::SetEraser(bool pressed) {
  Queue(kEraser, 1, Flag(pressed));
}
void Pen::SetBarrelButton(bool pressed) {
  Queue(kBarrel, 1, Flag(pressed));
}
void Pen::SetInRange(bool inRange) {
  Queue(kInRange, 1, Flag(inRange));
}

Vec2 Pen::GetPosition() const {
  return {State(kPosition), State(kPosition + 1)};
}
bool Pen::IsTipDown() const {
  return State(kTip) >= 0.5f;
}
float Pen::GetPressure() const {
  return State(kPressure);
}

std::span<const ControlInfo> Pen::GetControls() const {
  return kControls;
}
std::span<const ControlInfo> Pen::Controls() {
  return kControls;
}

}  // namespace engine

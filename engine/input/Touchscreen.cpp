/*
 * Keeps a fixed block of floats per touch, kStride apart: the press first, then x and y of the
 * position. SetTouch queues position and press as two changes, and the getters read the applied
 * state at the same offsets. The control table lists each touch by number and adds two entries
 * that cover all touches at once.
 */
#include "engine/input/Touchscreen.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Two names per touch, press then position, because BuildControls reads touch i at i * 2 and i * 2
// + 1: touch 3 uses 6 and 7.
constexpr std::array<std::string_view, Touchscreen::kMaxTouches* 2> kNames = {
    "touch0/press",    "touch0/position", "touch1/press",    "touch1/position", "touch2/press",
    "touch2/position", "touch3/press",    "touch3/position", "touch4/press",    "touch4/position",
    "touch5/press",    "touch5/position", "touch6/press",    "touch6/position", "touch7/press",
    "touch7/position", "touch8/press",    "touch8/position", "touch9/press",    "touch9/position",
};

using ControlTable = std::array<ControlInfo, Touchscreen::kMaxTouches * 2 + 2>;

ControlTable BuildControls() {
  ControlTable table{};
  for (int i = 0; i < Touchscreen::kMaxTouches; ++i) {
    const auto base = static_cast<uint16_t>(i * Touchscreen::kStride);
    table[i * 2] = {kNames[i * 2], base, 1};
    table[i * 2 + 1] = {kNames[i * 2 + 1], static_cast<uint16_t>(base + 1), 2};
  }
  // Both wildcard entries start at touch 0 and step by kStride, so they name the same floats as
  // the numbered entries.
  table[Touchscreen::kMaxTouches * 2] = {"touch*/press", 0, 1, Touchscreen::kStride,
                                         Touchscreen::kMaxTouches};
  table[Touchscreen::kMaxTouches * 2 + 1] = {"touch*/position", 1, 2, Touchscreen::kStride,
                                             Touchscreen::kMaxTouches};
  return table;
}

bool ValidIndex(int index) {
  return index >= 0 && index < Touchscreen::kMaxTouches;
}
}  // namespace

Touchscreen::Touchscreen(InputSystem& system, uint32_t id)
    : InputDevice(system, id, DeviceLayout::Touchscreen, "Touchscreen", kStateSize) {}

void Touchscreen::SetTouch(int index, Vec2 position, bool pressed) {
  if (!ValidIndex(index)) {
    Log::Warning("Touch ", index, " ignored: the touchscreen tracks touches 0 to ", kMaxTouches - 1);
    return;
  }
  const auto base = static_cast<uint16_t>(index * kStride);
  // The position first, so a press is seen where it happens.
  Queue(static_cast<uint16_t>(base + 1), 2, InputValue::Vector2(position));
  Queue(base, 1, InputValue::Float(pressed ? 1.0f : 0.0f));
}

bool Touchscreen::IsPressed(int index) const {
  // The index is checked first because State does no bounds check of its own.
  return ValidIndex(index) && State(static_cast<uint16_t>(index * kStride)) >= 0.5f;
}

Vec2 Touchscreen::GetPosition(int index) const {
  if (!ValidIndex(index)) return {};
  const auto base = static_cast<uint16_t>(index * kStride);
  return {State(base + 1), State(base + 2)};
}

std::span<const ControlInfo> Touchscreen::GetControls() const {
  return Controls();
}

std::span<const ControlInfo> Touchscreen::Controls() {
  static const ControlTable table = BuildControls();
  return table;
}

}  // namespace engine

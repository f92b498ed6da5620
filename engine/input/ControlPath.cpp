/*
 * Turns a textual binding path into a layout plus a run of state offsets, then tests changes and
 * reads values against that run. Parse does the string work once; Matches and Read then work with
 * numbers alone. The two switches tie each device kind to its class's control table and state
 * size.
 */
#include "engine/input/ControlPath.h"

#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Pen.h"
#include "engine/input/Touchscreen.h"
#include "engine/input/TrackedDevice.h"

namespace engine {

// With count above 1, stride must be nonzero because the distance is taken modulo it. For example,
// with offset 4, stride 8 and count 10, a change at 20 is 16 away and matches as index 2, while 84
// gives index 10 and fails.
bool ControlPath::Matches(DeviceLayout device, uint16_t changed) const {
  if (changed < offset || !LayoutMatches(layout, device)) return false;
  if (count <= 1) return changed == offset;
  const int distance = changed - offset;
  return distance % stride == 0 && distance / stride < count;
}

InputValue ControlPath::Read(const InputDevice& device) const {
  InputValue best = device.ReadControl(offset, width);
  float bestMagnitude = best.Magnitude(width);
  for (int i = 1; i < count; ++i) {
    const InputValue value = device.ReadControl(static_cast<uint16_t>(offset + i * stride), width);
    const float magnitude = value.Magnitude(width);
    // The strict comparison leaves a tie with the lowest offset.
    if (magnitude > bestMagnitude) best = value, bestMagnitude = magnitude;
  }
  return best;
}

std::optional<ControlPath> ControlPath::Parse(std::string_view path) {
  if (path.size() < 4 || path.front() != '<') return std::nullopt;
  const size_t close = path.find('>');
  // The length test comes first so that path[close + 1] stays in bounds.
  if (close == std::string_view::npos || close + 2 > path.size() || path[close + 1] != '/')
    return std::nullopt;
  const std::optional<DeviceLayout> layout = ParseLayout(path.substr(1, close - 1));
  if (!layout) return std::nullopt;
  const std::string_view control = path.substr(close + 2);
  // Names are compared literally, so a '*' in a path must also stand in the table's name.
  // "<Gamepad>/dpad" yields offset 16 and width 2.
  for (const ControlInfo& info : ControlsOf(KindOf(*layout))) {
    if (info.name == control) return ControlPath{*layout, info.offset, info.width, info.stride, info.count};
  }
  return std::nullopt;
}

std::span<const ControlInfo> ControlPath::ControlsOf(DeviceKind kind) {
  switch (kind) {
    case DeviceKind::Keyboard:
      return Keyboard::Controls();
    case DeviceKind::Mouse:
      return Mouse::Controls();
    case DeviceKind::Pen:
      return Pen::Controls();
    case DeviceKind::Touchscreen:
      return Touchscreen::Controls();
    case DeviceKind::Gamepad:
      return Gamepad::Controls();
    case DeviceKind::Tracked:
      return TrackedDevice::Controls();
  }
  return {};
}

size_t ControlPath::StateSizeOf(DeviceKind kind) {
  switch (kind) {
    case DeviceKind::Keyboard:
      return Keyboard::kStateSize;
    case DeviceKind::Mouse:
      return Mouse::kStateSize;
    case DeviceKind::Pen:
      return Pen::kStateSize;
    case DeviceKind::Touchscreen:
      return Touchscreen::kStateSize;
    case DeviceKind::Gamepad:
      return Gamepad::kStateSize;
    case DeviceKind::Tracked:
      return TrackedDevice::kStateSize;
  }
  return 0;
}

}  // namespace engine

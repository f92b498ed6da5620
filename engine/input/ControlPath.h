#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/input/DeviceLayout.h"
#include "engine/input/InputDevice.h"

namespace engine {

// A binding path resolved to a control: "<DualShockGamepad>/buttonSouth" is the south button of
// any DualShock pad, "<Gamepad>/dpad" the d-pad of any pad, "<Touchscreen>/touch*/press" the press
// of every touch.
struct ControlPath {
  DeviceLayout layout = DeviceLayout::Keyboard;
  uint16_t offset = 0;
  uint8_t width = 1;
  uint8_t stride = 0;
  uint8_t count = 1;

  // True when the control at `changed` of a device of layout `device` is one this path names.
  bool Matches(DeviceLayout device, uint16_t changed) const;
  // True when this path can name controls of `device`.
  bool AppliesTo(const InputDevice& device) const { return LayoutMatches(layout, device.GetLayout()); }
  // The value of the most actuated of the named controls on `device`.
  InputValue Read(const InputDevice& device) const;

  // Nothing when the layout or the control is unknown.
  static std::optional<ControlPath> Parse(std::string_view path);
  static std::span<const ControlInfo> ControlsOf(DeviceKind kind);
  // The size of the state of devices of `kind`.
  static size_t StateSizeOf(DeviceKind kind);
};

}  // namespace engine

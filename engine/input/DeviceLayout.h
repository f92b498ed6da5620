#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The layout of a device names its controls in binding paths ("<DualShockGamepad>/buttonSouth").
// `Gamepad` is both the generic layout that bindings use to match any pad and the layout of a pad
// of unknown make.
enum class DeviceLayout : uint8_t {
  Keyboard,
  Mouse,
  Pen,
  Touchscreen,
  Gamepad,
  XInputController,
  DualShockGamepad,
  SwitchProControllerHID,
  NPad,
  XRController,
};

// Devices of one kind share a control table; all pad layouts are of kind Gamepad.
enum class DeviceKind : uint8_t { Keyboard, Mouse, Pen, Touchscreen, Gamepad, Tracked };
inline constexpr int kDeviceKindCount = 6;

DeviceKind KindOf(DeviceLayout layout);
bool IsGamepadLayout(DeviceLayout layout);
std::string_view LayoutName(DeviceLayout layout);
std::optional<DeviceLayout> ParseLayout(std::string_view name);
// True when a binding written for `binding` applies to a device of layout `device`: the same
// layout, or the generic gamepad layout for any pad.
bool LayoutMatches(DeviceLayout binding, DeviceLayout device);

}  // namespace engine

/*
 * Maps device layouts to kinds and to the names used in binding paths. One table serves both
 * directions: LayoutName indexes it by enum value and ParseLayout searches it for the index.
 * LayoutMatches builds on KindOf to let the generic pad layout cover specific pads.
 */
#include "engine/input/DeviceLayout.h"

#include <array>

namespace engine {

namespace {
// The order must follow DeviceLayout, since positions are cast to and from enum values.
constexpr std::array<std::string_view, 10> kLayoutNames = {"Keyboard",
                                                           "Mouse",
                                                           "Pen",
                                                           "Touchscreen",
                                                           "Gamepad",
                                                           "XInputController",
                                                           "DualShockGamepad",
                                                           "SwitchProControllerHID",
                                                           "NPad",
                                                           "XRController"};
}  // namespace

DeviceKind KindOf(DeviceLayout layout) {
  switch (layout) {
    case DeviceLayout::Keyboard:
      return DeviceKind::Keyboard;
    case DeviceLayout::Mouse:
      return DeviceKind::Mouse;
    case DeviceLayout::Pen:
      return DeviceKind::Pen;
    case DeviceLayout::Touchscreen:
      return DeviceKind::Touchscreen;
    case DeviceLayout::XRController:
      return DeviceKind::Tracked;
    // The five pad layouts land here, and so would a new layout that is given no case of its own.
    default:
      return DeviceKind::Gamepad;
  }
}

bool IsGamepadLayout(DeviceLayout layout) {
  return KindOf(layout) == DeviceKind::Gamepad;
}

std::string_view LayoutName(DeviceLayout layout) {
  return kLayoutNames[static_cast<size_t>(layout)];
}

std::optional<DeviceLayout> ParseLayout(std::string_view name) {
  for (size_t i = 0; i < kLayoutNames.size(); ++i) {
    if (kLayoutNames[i] == name) return static_cast<DeviceLayout>(i);
  }
  return std::nullopt;
}

// This is one-way: a Gamepad binding accepts a DualShockGamepad device, but a DualShockGamepad
// binding rejects a device of layout Gamepad.
bool LayoutMatches(DeviceLayout binding, DeviceLayout device) {
  return binding == device || (binding == DeviceLayout::Gamepad && IsGamepadLayout(device));
}

}  // namespace engine

#pragma once

#include "engine/input/InputDevice.h"

namespace engine {

// A touchscreen with up to ten touches, each with "touchN/press" and "touchN/position";
// "touch*/press" and "touch*/position" name the control of every touch.
class Touchscreen : public InputDevice {
 public:
  static constexpr int kMaxTouches = 10;
  static constexpr uint8_t kStride = 3;  // press, position x, position y
  static constexpr size_t kStateSize = kMaxTouches * kStride;

  Touchscreen(InputSystem& system, uint32_t id);

  // Touch `index` (0 to 9, the back end's finger slot) is at `position` and pressed or lifted.
  void SetTouch(int index, Vec2 position, bool pressed);

  bool IsPressed(int index) const;
  Vec2 GetPosition(int index) const;

  std::span<const ControlInfo> GetControls() const override;
  static std::span<const ControlInfo> Controls();
};

}  // namespace engine

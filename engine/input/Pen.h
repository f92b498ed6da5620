#pragma once

#include "engine/input/InputDevice.h"

namespace engine {

// A pen or stylus: "position", "tip" (touching the surface), "pressure" (0 to 1), "eraser",
// "barrelButton" and "inRange" (hovering close enough to be tracked).
class Pen : public InputDevice {
 public:
  static constexpr uint16_t kPosition = 0, kTip = 2, kPressure = 3, kEraser = 4, kBarrel = 5, kInRange = 6;
  static constexpr size_t kStateSize = 7;

  Pen(InputSystem& system, uint32_t id);

  void SetPosition(Vec2 position);
  void SetTip(bool touching);
  void SetPressure(float pressure);
  void SetEraser(bool pressed);
  void SetBarrelButton(bool pressed);
  void SetInRange(bool inRange);

  Vec2 GetPosition() const;
  bool IsTipDown() const;
  float GetPressure() const;

  std::span<const ControlInfo> GetControls() const override;
  static std::span<const ControlInfo> Controls();
};

}  // namespace engine

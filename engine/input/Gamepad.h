#pragma once

#include "engine/input/InputDevice.h"

namespace engine {

// Buttons by their position on the pad, whatever the pad prints on them: South is A on an Xbox
// pad, Cross on a PlayStation pad and B on a Nintendo pad.
enum class GamepadButton : uint8_t {
  South,
  East,
  West,
  North,
  LeftShoulder,
  RightShoulder,
  Start,
  Select,
  LeftStickPress,
  RightStickPress,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};
enum class GamepadStick : uint8_t { Left, Right };
enum class GamepadTrigger : uint8_t { Left, Right };

// A game pad. Controls: "buttonSouth", "buttonEast", "buttonWest", "buttonNorth",
// "leftShoulder", "rightShoulder", "start", "select", "leftStickPress", "rightStickPress",
// "dpad/up", "dpad/down", "dpad/left", "dpad/right", "dpad" (a 2D vector from the four),
// "leftTrigger", "rightTrigger", "leftStick", "rightStick".
class Gamepad : public InputDevice {
 public:
  static constexpr uint16_t kLeftTrigger = 14, kRightTrigger = 15, kDpad = 16, kLeftStick = 18,
                            kRightStick = 20;
  static constexpr size_t kStateSize = 22;
  // Stick deflection below the inner dead zone reads as rest; the range up to the outer one is
  // stretched to 0..1, so worn sticks neither drift nor fall short of full.
  static constexpr float kStickDeadZoneMin = 0.125f, kStickDeadZoneMax = 0.925f;

  Gamepad(InputSystem& system, uint32_t id, DeviceLayout layout, std::string name);

  void SetButton(GamepadButton button, bool pressed);
  // `value` from 0 (released) to 1.
  void SetTrigger(GamepadTrigger trigger, float value);
  // Raw stick deflection, each axis -1 to 1 with y up; the dead zone is applied here.
  void SetStick(GamepadStick stick, Vec2 value);

  bool IsPressed(GamepadButton button) const;
  float GetTrigger(GamepadTrigger trigger) const;
  Vec2 GetStick(GamepadStick stick) const;
  Vec2 GetDpad() const;

  std::span<const ControlInfo> GetControls() const override;
  static std::span<const ControlInfo> Controls();

 private:
  int UpdateDerived(uint16_t changed, uint16_t* out) override;
};

}  // namespace engine

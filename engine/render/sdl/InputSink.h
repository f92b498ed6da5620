#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/DeviceLayout.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

enum class PointerKind : uint8_t { Mouse, Touch };

// Sticks in [-1, 1] (y up), triggers in [0, 1].
enum class GamepadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// What the window back end hands on from the system's events, in the input system's own terms
// (keys by place, pad buttons by position, pad layouts). Positions are in canvas units (576 x 324,
// y up), already corrected for the letterbox; they may lie outside the canvas. `pointer` is 0 for
// the mouse and the finger's own number for a touch, which presses the left button.
class InputSink {
 public:
  virtual ~InputSink() = default;
  virtual void OnPointerMoved(PointerKind kind, int64_t pointer, Vec2 position) = 0;
  virtual void OnPointerDown(PointerKind kind, int64_t pointer, PointerButton button, Vec2 position) = 0;
  virtual void OnPointerUp(PointerKind kind, int64_t pointer, PointerButton button, Vec2 position) = 0;
  // The mouse left the window.
  virtual void OnPointerLeave() = 0;
  // Wheel steps; y > 0 scrolls up (away from the user).
  virtual void OnScroll(Vec2 position, Vec2 delta) = 0;
  // `modifiers` is a set of engine::Modifiers bits.
  virtual void OnKeyDown(Key key, uint8_t modifiers, bool repeat) = 0;
  virtual void OnKeyUp(Key key, uint8_t modifiers) = 0;
  virtual void OnText(std::string_view utf8) = 0;
  // `pad` identifies the pad until it is removed.
  virtual void OnGamepadAdded(int pad, DeviceLayout layout, std::string_view name) = 0;
  virtual void OnGamepadRemoved(int pad) = 0;
  virtual void OnGamepadButton(int pad, GamepadButton button, bool down) = 0;
  virtual void OnGamepadAxis(int pad, GamepadAxis axis, float value) = 0;
};

// Does nothing; a base for sinks that want a few of the events.
class NullInputSink : public InputSink {
 public:
  void OnPointerMoved(PointerKind, int64_t, Vec2) override {}
  void OnPointerDown(PointerKind, int64_t, PointerButton, Vec2) override {}
  void OnPointerUp(PointerKind, int64_t, PointerButton, Vec2) override {}
  void OnPointerLeave() override {}
  void OnScroll(Vec2, Vec2) override {}
  void OnKeyDown(Key, uint8_t, bool) override {}
  void OnKeyUp(Key, uint8_t) override {}
  void OnText(std::string_view) override {}
  void OnGamepadAdded(int, DeviceLayout, std::string_view) override {}
  void OnGamepadRemoved(int) override {}
  void OnGamepadButton(int, GamepadButton, bool) override {}
  void OnGamepadAxis(int, GamepadAxis, float) override {}
};

}  // namespace engine

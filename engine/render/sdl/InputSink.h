#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// Keys by their place on the keyboard (a US layout names them), so bindings survive other layouts.
// clang-format off
enum class Key : uint8_t {
  Unknown,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Escape, Enter, Space, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
  Left, Right, Up, Down,
  Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Apostrophe, Grave, Comma, Period, Slash,
  LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt, LeftMeta, RightMeta, CapsLock,
  NumpadEnter, Numpad0, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9,
  NumpadPlus, NumpadMinus, NumpadMultiply, NumpadDivide, NumpadPeriod,
  Count
};
// clang-format on

// Bit set of held modifier keys.
enum KeyModifier : uint8_t { kModNone = 0, kModShift = 1, kModCtrl = 2, kModAlt = 4, kModMeta = 8 };

enum class PointerKind : uint8_t { Mouse, Touch };
enum class PointerButton : uint8_t { Left, Right, Middle, Touch };

// How a pad names its buttons; the game picks button images and the confirm button from it.
enum class GamepadLayout : uint8_t {
  Generic,
  Xbox,
  PlayStation,
  SwitchPro,
  JoyConLeft,
  JoyConRight,
  JoyConPair
};

// Buttons by position, whatever the label printed on them (South is A on Xbox, B on Nintendo pads).
// clang-format off
enum class GamepadButton : uint8_t {
  South, East, West, North,
  Back, Guide, Start,
  LeftStick, RightStick, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight,
  Misc, Touchpad,
  Count
};
// clang-format on

// Sticks in [-1, 1] (y up), triggers in [0, 1].
enum class GamepadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// What the window back end hands on from the system's events. Positions are in canvas units
// (576 x 324, y up), already corrected for the letterbox; they may lie outside the canvas.
// `pointer` is 0 for the mouse and the finger's own number for a touch.
class InputSink {
 public:
  virtual ~InputSink() = default;
  virtual void OnPointerMoved(PointerKind kind, int64_t pointer, Vec2 position) = 0;
  virtual void OnPointerDown(PointerKind kind, int64_t pointer, PointerButton button, Vec2 position) = 0;
  virtual void OnPointerUp(PointerKind kind, int64_t pointer, PointerButton button, Vec2 position) = 0;
  // Wheel steps; y > 0 scrolls up (away from the user).
  virtual void OnScroll(Vec2 position, Vec2 delta) = 0;
  virtual void OnKeyDown(Key key, uint8_t modifiers, bool repeat) = 0;
  virtual void OnKeyUp(Key key, uint8_t modifiers) = 0;
  virtual void OnText(std::string_view utf8) = 0;
  // `pad` identifies the pad until it is removed.
  virtual void OnGamepadAdded(int pad, GamepadLayout layout, std::string_view name) = 0;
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
  void OnScroll(Vec2, Vec2) override {}
  void OnKeyDown(Key, uint8_t, bool) override {}
  void OnKeyUp(Key, uint8_t) override {}
  void OnText(std::string_view) override {}
  void OnGamepadAdded(int, GamepadLayout, std::string_view) override {}
  void OnGamepadRemoved(int) override {}
  void OnGamepadButton(int, GamepadButton, bool) override {}
  void OnGamepadAxis(int, GamepadAxis, float) override {}
};

const char* GetGamepadLayoutName(GamepadLayout layout);

}  // namespace engine

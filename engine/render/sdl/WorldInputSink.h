#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/input/Touchscreen.h"
#include "engine/render/sdl/InputSink.h"

namespace engine {

class EventSystem;
class Gamepad;
class InputSystem;
class World;

// Hands the window's input to a world, on one path for the whole game: every event goes to the
// devices of the world's input system (so action sets see it at the next frame) and to the UI's
// event system (pointer, scrolling, navigation, submit and cancel, dispatched at once).
//
// Navigation follows the strongest of the arrow keys, each pad's d-pad and each pad's left stick;
// Enter, keypad Enter and Space submit, Escape cancels. A pad confirms with its own convention's
// button (east on Nintendo pads, south on the others) and cancels with the opposite one. Only the
// first finger down moves the UI's pointer; every finger (up to the touchscreen's ten) feeds the
// touchscreen. Positions stay in canvas units on the devices too. The sink alone adds and removes
// the pads it announces; the world must outlive it.
class WorldInputSink : public InputSink {
 public:
  // Canvas units the UI scrolls for one wheel step.
  static constexpr float kScrollUnitsPerStep = 20;

  explicit WorldInputSink(World& world);
  WorldInputSink(const WorldInputSink&) = delete;
  WorldInputSink& operator=(const WorldInputSink&) = delete;

  // The input system's pad for the sink's pad id; null once it is removed, or for an unknown id.
  Gamepad* FindGamepad(int pad) const;
  size_t GetGamepadCount() const { return pads_.size(); }

  // The pad button that confirms (and the one that cancels) on pads of `layout`.
  static GamepadButton ConfirmButton(DeviceLayout layout);
  static GamepadButton CancelButton(DeviceLayout layout);

  void OnPointerMoved(PointerKind kind, int64_t pointer, Vec2 position) override;
  void OnPointerDown(PointerKind kind, int64_t pointer, PointerButton button, Vec2 position) override;
  void OnPointerUp(PointerKind kind, int64_t pointer, PointerButton button, Vec2 position) override;
  void OnPointerLeave() override;
  void OnScroll(Vec2 position, Vec2 delta) override;
  void OnKeyDown(Key key, uint8_t modifiers, bool repeat) override;
  void OnKeyUp(Key key, uint8_t modifiers) override;
  void OnText(std::string_view utf8) override;
  void OnGamepadAdded(int pad, DeviceLayout layout, std::string_view name) override;
  void OnGamepadRemoved(int pad) override;
  void OnGamepadButton(int pad, GamepadButton button, bool down) override;
  void OnGamepadAxis(int pad, GamepadAxis axis, float value) override;

 private:
  struct Pad {
    Gamepad* device = nullptr;
    bool dpad[4] = {};  // up, down, left, right
    Vec2 leftStick, rightStick;
  };
  struct Finger {
    bool down = false;
    int64_t id = 0;
  };

  // Moves the UI's pointer to `position` unless it is there already.
  void MovePointer(Vec2 position);
  int FindTouchSlot(int64_t finger) const;
  int ClaimTouchSlot(int64_t finger);
  void UpdateNavigation();

  InputSystem& input_;
  EventSystem& events_;
  std::unordered_map<int, Pad> pads_;
  std::array<Finger, Touchscreen::kMaxTouches> fingers_{};
  int uiFinger_ = -1;    // the touch slot that drives the UI's pointer
  bool arrows_[4] = {};  // up, down, left, right
};

}  // namespace engine

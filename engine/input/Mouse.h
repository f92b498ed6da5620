#pragma once

#include "engine/input/InputDevice.h"

namespace engine {

enum class MouseButton : uint8_t { Left, Right, Middle, Forward, Back };

// The mouse: "position" (screen pixels), "scroll" (the wheel's movement this frame, back to zero
// at the next frame) and the buttons "leftButton", "rightButton", "middleButton",
// "forwardButton", "backButton".
class Mouse : public InputDevice {
 public:
  static constexpr uint16_t kPosition = 0, kScroll = 2, kLeftButton = 4;
  static constexpr size_t kStateSize = 9;

  Mouse(InputSystem& system, uint32_t id);

  void SetPosition(Vec2 position);
  void SetButton(MouseButton button, bool pressed);
  // Adds wheel movement; several calls in one frame add up.
  void AddScroll(Vec2 delta);

  Vec2 GetPosition() const;
  Vec2 GetScroll() const;
  bool IsPressed(MouseButton button) const;

  std::span<const ControlInfo> GetControls() const override;
  static std::span<const ControlInfo> Controls();

 private:
  void EndFrame() override { pendingScroll_ = {}; }
  Vec2 pendingScroll_;
};

}  // namespace engine

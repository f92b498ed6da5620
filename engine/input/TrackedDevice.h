#pragma once

#include "engine/input/InputDevice.h"

namespace engine {

// A tracked controller (layout XRController): "devicePosition", "deviceRotation", "trigger",
// "grip", "primaryButton", "secondaryButton". Nothing on desktop feeds one, but the action set
// binds them and a back end with tracking can.
class TrackedDevice : public InputDevice {
 public:
  static constexpr uint16_t kPosition = 0, kRotation = 3, kTrigger = 7, kGrip = 8, kPrimary = 9,
                            kSecondary = 10;
  static constexpr size_t kStateSize = 11;

  TrackedDevice(InputSystem& system, uint32_t id, std::string name);

  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetTrigger(float value);
  void SetGrip(float value);
  void SetPrimaryButton(bool pressed);
  void SetSecondaryButton(bool pressed);

  Vec3 GetPosition() const;
  Quat GetRotation() const;

  std::span<const ControlInfo> GetControls() const override;
  static std::span<const ControlInfo> Controls();
};

}  // namespace engine

#pragma once

#include "engine/input/InputDevice.h"
#include "engine/input/Key.h"

namespace engine {

// The keyboard: one button per key, and the derived controls "shift", "ctrl", "alt" and "meta"
// (held while either of their keys is held).
class Keyboard : public InputDevice {
 public:
  static constexpr uint16_t kShift = kKeyCount, kCtrl = kKeyCount + 1, kAlt = kKeyCount + 2,
                            kMeta = kKeyCount + 3;
  static constexpr size_t kStateSize = kKeyCount + 4;

  Keyboard(InputSystem& system, uint32_t id);

  void SetKey(Key key, bool pressed);
  bool IsPressed(Key key) const;
  // The held modifiers as `Modifiers` flags.
  uint8_t GetModifiers() const;

  std::span<const ControlInfo> GetControls() const override;
  static std::span<const ControlInfo> Controls();

 private:
  int UpdateDerived(uint16_t changed, uint16_t* out) override;
};

}  // namespace engine

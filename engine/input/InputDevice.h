#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/DeviceLayout.h"
#include "engine/input/InputValue.h"

namespace engine {

class InputSystem;

// A named control of a device: `width` floats of the device's state from `offset`. A control with
// `count` above 1 names several controls `stride` floats apart (every touch of a touchscreen).
// Derived controls follow from others (the d-pad vector, "either Alt key") and are never set
// directly.
struct ControlInfo {
  std::string_view name;
  uint16_t offset = 0;
  uint8_t width = 1;
  uint8_t stride = 0;
  uint8_t count = 1;
  bool derived = false;
  bool resetsEachFrame = false;  // a delta such as the scroll wheel: back to rest at every frame
};

// An input device: a block of floats that the back end (or a test) changes through the device's
// typed setters. Changes are queued and applied, in order, by the owning system's Update, so
// actions see each change with the state as it was at that moment.
class InputDevice {
 public:
  virtual ~InputDevice() = default;
  InputDevice(const InputDevice&) = delete;
  InputDevice& operator=(const InputDevice&) = delete;

  uint32_t GetId() const { return id_; }
  DeviceLayout GetLayout() const { return layout_; }
  DeviceKind GetKind() const { return KindOf(layout_); }
  const std::string& GetName() const { return name_; }
  // True once the device was removed from its system; it is destroyed at the next Update.
  bool IsRemoved() const { return removed_; }

  // The control's value as of the last Update.
  InputValue ReadControl(uint16_t offset, uint8_t width) const;
  virtual std::span<const ControlInfo> GetControls() const = 0;

 protected:
  InputDevice(InputSystem& system, uint32_t id, DeviceLayout layout, std::string name, size_t stateSize);
  void Queue(uint16_t offset, uint8_t width, InputValue value);
  float State(uint16_t offset) const { return state_[offset]; }
  void SetState(uint16_t offset, float value) { state_[offset] = value; }

 private:
  friend class InputSystem;
  // Recomputes derived controls after the control at `changed` was written; returns how many
  // derived controls changed, with their offsets in `out` (room for two).
  virtual int UpdateDerived(uint16_t changed, uint16_t* out) {
    (void)changed, (void)out;
    return 0;
  }
  // Called at the end of each Update.
  virtual void EndFrame() {}
  bool Write(uint16_t offset, uint8_t width, InputValue value);

  InputSystem& system_;
  uint32_t id_;
  DeviceLayout layout_;
  std::string name_;
  std::vector<float> state_;
  bool removed_ = false;
  bool released_ = false;  // its controls were released after removal; destroyed at the end of Update
};

}  // namespace engine

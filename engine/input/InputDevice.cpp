/*
 * Keeps a device's state as one flat run of floats: setters queue changes through Queue, and the
 * owning system stores them later with Write.
 */
#include "engine/input/InputDevice.h"

#include "engine/input/InputSystem.h"

namespace engine {

InputDevice::InputDevice(InputSystem& system, uint32_t id, DeviceLayout layout, std::string name,
                         size_t stateSize)
    : system_(system), id_(id), layout_(layout), name_(std::move(name)), state_(stateSize, 0.0f) {}

InputValue InputDevice::ReadControl(uint16_t offset, uint8_t width) const {
  float v[4] = {0, 0, 0, 0};
  // Floats past the end of the state or past `width` stay 0.
  for (int i = 0; i < width && i < 4 && offset + i < static_cast<int>(state_.size()); ++i)
    v[i] = state_[offset + i];
  return {v[0], v[1], v[2], v[3]};
}

void InputDevice::Queue(uint16_t offset, uint8_t width, InputValue value) {
  if (removed_) return;
  system_.QueueChange(*this, offset, width, value);
}

bool InputDevice::Write(uint16_t offset, uint8_t width, InputValue value) {
  // A range that does not fit is refused whole, with nothing written.
  if (offset + width > static_cast<int>(state_.size())) return false;
  const float v[4] = {value.x, value.y, value.z, value.w};
  bool changed = false;
  for (int i = 0; i < width && i < 4; ++i) {
    if (state_[offset + i] != v[i]) {
      state_[offset + i] = v[i];
      changed = true;
    }
  }
  // False for a repeated value, which makes the system skip derived controls and listeners.
  return changed;
}

}  // namespace engine

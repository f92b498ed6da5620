/*
 * Packs a tracked controller's pose, two analogue values and two buttons into eleven consecutive
 * floats. The setters pass a slot offset, a count and a value to Queue, and the getters read State
 * at the same offsets, so the control table, setters and getters must agree on the layout.
 */
#include "engine/input/TrackedDevice.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {
// Each entry is a name, its first slot and its slot count: the rotation starts at 3 and takes 4
// slots, so the trigger follows at 7.
constexpr std::array<ControlInfo, 6> kControls = {{
    {"devicePosition", TrackedDevice::kPosition, 3},
    {"deviceRotation", TrackedDevice::kRotation, 4},
    {"trigger", TrackedDevice::kTrigger, 1},
    {"grip", TrackedDevice::kGrip, 1},
    {"primaryButton", TrackedDevice::kPrimary, 1},
    {"secondaryButton", TrackedDevice::kSecondary, 1},
}};
}  // namespace

TrackedDevice::TrackedDevice(InputSystem& system, uint32_t id, std::string name)
    : InputDevice(system, id, DeviceLayout::XRController, std::move(name), kStateSize) {
  SetState(kRotation + 3, 1.0f);  // at rest the rotation is the identity
}

void TrackedDevice::SetPosition(Vec3 position) {
  Queue(kPosition, 3, InputValue::Vector3(position));
}
void TrackedDevice::SetRotation(Quat rotation) {
  Queue(kRotation, 4, InputValue::Rotation(rotation));
}
// A reading outside the range is pulled to the nearest end, so 1.2 is queued as 1.
void TrackedDevice::SetTrigger(float value) {
  Queue(kTrigger, 1, InputValue::Float(std::clamp(value, 0.0f, 1.0f)));
}
void TrackedDevice::SetGrip(float value) {
  Queue(kGrip, 1, InputValue::Float(std::clamp(value, 0.0f, 1.0f)));
}
void TrackedDevice::SetPrimaryButton(bool pressed) {
  Queue(kPrimary, 1, InputValue::Float(pressed ? 1.0f : 0.0f));
}
void TrackedDevice::SetSecondaryButton(bool pressed) {
  Queue(kSecondary, 1, InputValue::Float(pressed ? 1.0f : 0.0f));
}

Vec3 TrackedDevice::GetPosition() const {
  return {State(kPosition), State(kPosition + 1), State(kPosition + 2)};
}
Quat TrackedDevice::GetRotation() const {
  return {State(kRotation), State(kRotation + 1), State(kRotation + 2), State(kRotation + 3)};
}

std::span<const ControlInfo> TrackedDevice::GetControls() const {
  return kControls;
}
std::span<const ControlInfo> TrackedDevice::Controls() {
  return kControls;
}

}  // namespace engine

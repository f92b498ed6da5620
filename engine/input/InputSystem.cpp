/*
 * Queues device changes and replays them in order, passing each one to the live action sets.
 * Update swaps the queues, runs pending initial checks, returns per-frame deltas to rest, then
 * applies each event through Apply and Dispatch. Listeners may create or destroy sets, capture
 * input or swap assets in the middle of this, so set removal, restarts and swaps are put off until
 * `updating_` is back at 0. Sets are held by plain pointer and find themselves in the list by
 * their slot.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/InputActionSet.h"

namespace engine {

namespace {
// Room for a busy frame's events; the queues only grow past it, never shrink, so steady frames
// do not allocate.
constexpr size_t kQueueCapacity = 256;
}  // namespace

InputSystem::InputSystem() {
  queue_.reserve(kQueueCapacity);
  processing_.reserve(kQueueCapacity);
  keyboard_ = &AddDevice<Keyboard>();
  mouse_ = &AddDevice<Mouse>();
  pen_ = &AddDevice<Pen>();
  touchscreen_ = &AddDevice<Touchscreen>();
}

// Sets may outlive the system, so each live one has its back pointer cleared.
InputSystem::~InputSystem() {
  for (InputActionSet* set : sets_) {
    if (set != nullptr) set->system_ = nullptr;
  }
}

template <typename T, typename... Args>
T& InputSystem::AddDevice(Args&&... args) {
  // The device lives on the heap, so the pointers and references handed out here stay good when
  // `devices_` grows.
  auto device = std::make_unique<T>(*this, nextDeviceId_++, std::forward<Args>(args)...);
  T& result = *device;
  for (const ControlInfo& control : device->GetControls()) {
    if (control.resetsEachFrame) frameResets_.push_back({device.get(), control.offset, control.width});
  }
  devices_.push_back(std::move(device));
  return result;
}

Gamepad& InputSystem::AddGamepad(DeviceLayout layout, std::string name) {
  if (!IsGamepadLayout(layout)) {
    Log::Warning("Pad \"", name, "\" was given layout ", LayoutName(layout),
                 "; it is taken as a generic pad");
    layout = DeviceLayout::Gamepad;
  }
  Gamepad& pad = AddDevice<Gamepad>(layout, std::move(name));
  gamepads_.push_back(&pad);
  currentGamepad_ = &pad;
  return pad;
}

TrackedDevice& InputSystem::AddTrackedDevice(std::string name) {
  return AddDevice<TrackedDevice>(std::move(name));
}

void InputSystem::RemoveDevice(InputDevice& device) {
  if (&device == keyboard_ || &device == mouse_ || &device == pen_ || &device == touchscreen_) {
    Log::Warning("The ", device.GetName(), " belongs to the input system and cannot be removed");
    return;
  }
  if (device.removed_) return;
  // The flag and the pad list change at once, but destruction waits: changes queued before this
  // event still point at the device and are applied first.
  device.removed_ = true;
  std::erase(gamepads_, static_cast<Gamepad*>(&device));
  // Falls back to the newest pad left, not the one used before: with A, B and C connected in that
  // order, removing a current C gives B.
  if (currentGamepad_ == &device) currentGamepad_ = gamepads_.empty() ? nullptr : gamepads_.back();
  queue_.push_back({&device, 0, 0, true, {}});
}

InputDevice* InputSystem::FindDevice(uint32_t id) const {
  for (const auto& device : devices_) {
    if (device->GetId() == id && !device->removed_) return device.get();
  }
  return nullptr;
}

void InputSystem::QueueChange(InputDevice& device, uint16_t offset, uint8_t width, InputValue value) {
  queue_.push_back({&device, offset, width, false, value});
}

void InputSystem::Update() {
  ++frame_;
  ++updating_;
  // Changes fed from here on (by listeners) belong to the next frame.
  std::swap(queue_, processing_);

  // The count is fixed before the loop and entries are read by index, because a listener may add a
  // set and make the vector reallocate. Destroyed sets show up as null.
  for (size_t i = 0, count = sets_.size(); i < count; ++i) {
    InputActionSet* set = sets_[i];
    if (set != nullptr && set->hasPendingChecks_ && !captured_) set->RunInitialChecks();
  }
  // Deltas go to rest before the new events, so a scroll from the last frame ends even if nothing
  // was fed, and this frame's scroll survives until the next Update.
  for (const FrameReset& reset : frameResets_) {
    Apply(*reset.device, reset.offset, reset.width, InputValue::Default(reset.width));
  }
  for (const Event& event : processing_) {
    if (event.remove) {
      ReleaseAll(*event.device);
      event.device->released_ = true;
    } else {
      Apply(*event.device, event.offset, event.width, event.value);
    }
  }
  processing_.clear();
  for (const auto& device : devices_) device->EndFrame();

  --updating_;
  if (updating_ == 0) {
    // Holes must be closed first, since the loop below does not check for null.
    CompactSets();
    for (InputActionSet* set : sets_) {
      if (set->listenersDirty_) set->CompactListeners();
    }
    // Runs after every event has been applied, as the events hold plain pointers to their devices.
    DestroyReleasedDevices();
    if (pendingRestart_) {
      pendingRestart_ = false;
      RestartSets();
    }
    if (pendingReplace_) {
      pendingReplace_ = false;
      // `updating_` is 0 here, so this call makes the swap instead of deferring it again.
      ReplaceAsset(pendingOriginal_, std::move(pendingReplacement_));
      pendingOriginal_.reset();
    }
  }
}

void InputSystem::Apply(InputDevice& device, uint16_t offset, uint8_t width, InputValue value) {
  if (!device.Write(offset, width, value)) return;
  // Holds the written control and up to two derived ones. If UpdateDerived returns 1, the loop
  // below dispatches `offset` and then `changed[1]`. All are written before the first dispatch, so
  // listeners see them agree.
  uint16_t changed[3] = {offset, 0, 0};
  const int count = 1 + device.UpdateDerived(offset, changed + 1);
  // Only an actuated control makes its pad current: a stick at (0.6, 0.8) has magnitude 1 and
  // does, while its return to (0, 0) does not. Removed pads are kept out, so their last queued
  // changes cannot bring them back.
  if (device.GetKind() == DeviceKind::Gamepad && !device.removed_ && value.Magnitude(width) > 0) {
    currentGamepad_ = static_cast<Gamepad*>(&device);
  }
  for (int i = 0; i < count; ++i) Dispatch(device, changed[i]);
}

void InputSystem::SetCaptured(bool captured) {
  if (captured == captured_) return;
  captured_ = captured;
  if (captured) return;
  if (updating_ > 0) {
    pendingRestart_ = true;
  } else {
    RestartSets();
  }
}

void InputSystem::RestartSets() {
  // A capture begun again before the deferred release ran keeps the sets deaf.
  if (captured_) return;
  for (InputActionSet* set : sets_) {
    if (set == nullptr) continue;
    // The enabled actions are listed first because disabling wipes the phase that tells them
    // apart; actions that were off stay off.
    std::vector<int> enabled;
    for (int i = 0; i < static_cast<int>(set->actions_.size()); ++i) {
      if (set->actions_[i].phase != InputActionPhase::Disabled) enabled.push_back(i);
    }
    for (int action : enabled) set->DisableAction(action);
    for (int action : enabled) set->EnableAction(action);
  }
}

void InputSystem::Dispatch(const InputDevice& device, uint16_t offset) {
  if (captured_) return;
  // Sets made by listeners during this change join at the next one.
  for (size_t i = 0, count = sets_.size(); i < count; ++i) {
    InputActionSet* set = sets_[i];
    // The result, false when a listener destroyed the set, can be ignored because the set is not
    // touched again here.
    if (set != nullptr && set->IsEnabled()) set->OnControlChanged(device, offset);
  }
}

void InputSystem::ReleaseAll(InputDevice& device) {
  for (const ControlInfo& control : device.GetControls()) {
    // Derived controls are not written directly; they follow as Apply releases the controls they
    // come from.
    if (control.derived || control.count != 1) continue;
    Apply(device, control.offset, control.width, InputValue::Default(control.width));
  }
}

void InputSystem::DestroyReleasedDevices() {
  // The resets go first: their test reads the device, which the next line destroys.
  std::erase_if(frameResets_, [](const FrameReset& reset) { return reset.device->released_; });
  std::erase_if(devices_, [](const std::unique_ptr<InputDevice>& device) { return device->released_; });
}

void InputSystem::Register(InputActionSet& set) {
  // A set made from the original while a replacement is in force starts on the replacement.
  if (replacement_ && set.asset_ == replacedOriginal_) set.asset_ = replacement_;
  set.slot_ = sets_.size();
  sets_.push_back(&set);
}

void InputSystem::ReplaceAsset(const std::shared_ptr<const InputActionAsset>& original,
                               std::shared_ptr<const InputActionAsset> replacement) {
  if (!original) return;
  if (updating_ > 0) {
    // A listener's doing: the sets are being walked, so the change waits for the end of the Update.
    pendingReplace_ = true;
    pendingOriginal_ = original;
    pendingReplacement_ = std::move(replacement);
    return;
  }
  // Sets keep action state and composite values by index, so both assets must have equal numbers
  // of actions and bindings.
  if (replacement && (replacement->GetActions().size() != original->GetActions().size() ||
                      replacement->GetBindings().size() != original->GetBindings().size())) {
    Log::Error("The bindings of ", original->GetName(), " can only be replaced by the same set's");
    return;
  }
  // After an earlier swap the sets hold that replacement, not the original, so sets on either one
  // are moved.
  const std::shared_ptr<const InputActionAsset> before = replacement_ ? replacement_ : original;
  const std::shared_ptr<const InputActionAsset>& after = replacement ? replacement : original;
  for (InputActionSet* set : sets_) {
    if (set == nullptr || (set->asset_ != original && set->asset_ != before)) continue;
    std::vector<int> enabled;
    for (int i = 0; i < static_cast<int>(set->actions_.size()); ++i) {
      if (set->actions_[i].phase != InputActionPhase::Disabled) enabled.push_back(i);
    }
    // Disabling happens under the old asset and enabling under the new one, so the asset changes
    // only while all the set's actions are off.
    for (int action : enabled) set->DisableAction(action);
    set->asset_ = after;
    for (int action : enabled) set->EnableAction(action);
  }
  replacedOriginal_ = original;
  // Moved only after the loop, because `after` may refer to this very pointer.
  replacement_ = std::move(replacement);
}

void InputSystem::Unregister(InputActionSet& set) {
  if (!IsAlive(set.slot_, &set)) return;
  if (updating_ > 0) {
    // Listeners may be running over the list: leave a hole, closed after the Update.
    sets_[set.slot_] = nullptr;
    setsDirty_ = true;
    return;
  }
  sets_.erase(sets_.begin() + static_cast<std::ptrdiff_t>(set.slot_));
  // Sets behind the gap move down one: erasing slot 1 of four turns slots 2 and 3 into 1 and 2.
  // IsAlive relies on these numbers being current.
  for (size_t i = set.slot_; i < sets_.size(); ++i) sets_[i]->slot_ = i;
}

void InputSystem::CompactSets() {
  if (!setsDirty_) return;
  setsDirty_ = false;
  std::erase(sets_, nullptr);
  for (size_t i = 0; i < sets_.size(); ++i) sets_[i]->slot_ = i;
}

}  // namespace engine

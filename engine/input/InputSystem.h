#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/InputDevice.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Pen.h"
#include "engine/input/Touchscreen.h"
#include "engine/input/TrackedDevice.h"

namespace engine {

class InputActionSet;
class InputActionAsset;

// The devices and action-set instances of one world. Each frame the back end feeds device changes
// through the devices' setters, then the world calls Update once, at the start of the frame: it
// applies the changes in the order they came and runs the listeners of the actions they move.
class InputSystem {
 public:
  InputSystem();
  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // Always present (a desktop without a pen or touchscreen simply never feeds them).
  Keyboard& GetKeyboard() { return *keyboard_; }
  Mouse& GetMouse() { return *mouse_; }
  Pen& GetPen() { return *pen_; }
  Touchscreen& GetTouchscreen() { return *touchscreen_; }

  // `layout` is a pad layout (a non-pad layout is logged and taken as the generic one). The new pad
  // becomes the current one.
  Gamepad& AddGamepad(DeviceLayout layout, std::string name);
  TrackedDevice& AddTrackedDevice(std::string name);
  // Disconnects a pad or tracked device at once (it leaves GetGamepads); the next Update releases
  // its held controls and destroys it, so the reference stays usable until then.
  void RemoveDevice(InputDevice& device);
  InputDevice* FindDevice(uint32_t id) const;

  // Connected pads, oldest first.
  const std::vector<Gamepad*>& GetGamepads() const { return gamepads_; }
  // The pad last used (or last connected); null without pads.
  Gamepad* GetCurrentGamepad() const { return currentGamepad_; }
  std::span<const std::unique_ptr<InputDevice>> GetDevices() const { return devices_; }

  // Gives every instance of `original`'s action set the bindings of `replacement` (the same set
  // with other controls, from InputActionAsset::WithPaths): those alive now and those made from
  // `original` later. A null replacement goes back to `original`'s own bindings. Controls held at
  // the swap are not taken as presses: each enabled action starts again as if just enabled. Asked
  // from an action's listener, the change is made once the Update ends.
  void ReplaceAsset(const std::shared_ptr<const InputActionAsset>& original,
                    std::shared_ptr<const InputActionAsset> replacement);

  // While captured, the devices take their changes as ever but no action set hears of them: one
  // reader of raw controls (a rebinding that waits for a key) has the press to itself. On release
  // every enabled action starts again as if just enabled, so a control pressed or let go meanwhile
  // is not taken for a press. Asked during an Update, the release waits for its end.
  void SetCaptured(bool captured);
  bool IsCaptured() const { return captured_; }

  void Update();
  // Counts Updates; the first is frame 1.
  uint64_t GetFrame() const { return frame_; }

 private:
  friend class InputDevice;
  friend class InputActionSet;

  struct Event {
    InputDevice* device;
    uint16_t offset;
    uint8_t width;
    bool remove;
    InputValue value;
  };
  struct FrameReset {
    InputDevice* device;
    uint16_t offset;
    uint8_t width;
  };

  template <typename T, typename... Args>
  T& AddDevice(Args&&... args);
  void QueueChange(InputDevice& device, uint16_t offset, uint8_t width, InputValue value);
  void Apply(InputDevice& device, uint16_t offset, uint8_t width, InputValue value);
  void Dispatch(const InputDevice& device, uint16_t offset);
  void ReleaseAll(InputDevice& device);
  void DestroyReleasedDevices();

  void Register(InputActionSet& set);
  void Unregister(InputActionSet& set);
  bool IsAlive(size_t slot, const InputActionSet* set) const {
    return slot < sets_.size() && sets_[slot] == set;
  }
  void CompactSets();
  void RestartSets();

  std::vector<std::unique_ptr<InputDevice>> devices_;
  std::vector<Gamepad*> gamepads_;
  std::vector<FrameReset> frameResets_;
  Keyboard* keyboard_ = nullptr;
  Mouse* mouse_ = nullptr;
  Pen* pen_ = nullptr;
  Touchscreen* touchscreen_ = nullptr;
  Gamepad* currentGamepad_ = nullptr;
  uint32_t nextDeviceId_ = 1;

  std::vector<Event> queue_;
  std::vector<Event> processing_;
  std::vector<InputActionSet*> sets_;
  std::shared_ptr<const InputActionAsset> replacedOriginal_, replacement_;
  std::shared_ptr<const InputActionAsset> pendingOriginal_, pendingReplacement_;
  bool pendingReplace_ = false;
  bool captured_ = false;
  bool pendingRestart_ = false;
  bool setsDirty_ = false;
  int updating_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/input/InputValue.h"

namespace engine {

class InputActionSet;
class InputDevice;
class InputAction;

enum class InputActionPhase : uint8_t { Disabled, Waiting, Started, Performed, Canceled };

// What a listener is told: the action, the phase it reached and its value; `device` is the device
// whose control caused it.
struct InputCallbackContext;

using InputListenerId = uint32_t;

// A handle to one action of an action-set instance. It stays usable as long as that instance
// lives; a default-made handle, or one for an action the set does not have, does nothing.
class InputAction {
 public:
  using Callback = std::function<void(const InputCallbackContext&)>;

  InputAction() = default;
  InputAction(InputActionSet* set, int index) : set_(set), index_(index) {}

  bool IsValid() const { return set_ != nullptr && index_ >= 0; }
  const std::string& GetName() const;
  InputActionSet* GetSet() const { return set_; }
  int GetIndex() const { return index_; }

  void Enable();
  void Disable();
  bool IsEnabled() const;
  InputActionPhase GetPhase() const;

  // The current value: the most actuated bound control (the last changed one for a pass-through).
  InputValue ReadValue() const;
  bool IsPressed() const;
  bool WasPerformedThisFrame() const;

  // Listeners run during the input system's Update, in the order they were added.
  InputListenerId OnStarted(Callback callback);
  InputListenerId OnPerformed(Callback callback);
  InputListenerId OnCanceled(Callback callback);
  void RemoveListener(InputListenerId id);

  bool operator==(const InputAction&) const = default;

 private:
  InputActionSet* set_ = nullptr;
  int index_ = -1;
};

struct InputCallbackContext {
  InputAction action;
  InputActionPhase phase = InputActionPhase::Performed;
  InputValue value;
  const InputDevice* device = nullptr;

  bool ReadValueAsButton() const { return value.x >= 0.5f; }
  float ReadFloat() const { return value.ReadFloat(); }
  Vec2 ReadVector2() const { return value.ReadVector2(); }
  Vec3 ReadVector3() const { return value.ReadVector3(); }
  Quat ReadRotation() const { return value.ReadRotation(); }
};

}  // namespace engine

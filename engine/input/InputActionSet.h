#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"

namespace engine {

class InputSystem;

// One instance of an action set: its own enabled switches, phases and listeners over a parsed
// asset that all instances share. Every component that reacts to shortcuts makes its own, so
// disabling one screen's instance leaves the others listening.
//
// Made disabled; held controls are not taken as presses when it is enabled (except by actions
// with the initial state check, and value actions, which look at the controls on the next Update).
// Disabling is silent: no cancel is reported.
class InputActionSet {
 public:
  // A null asset makes an empty set whose lookups give handles that do nothing.
  InputActionSet(InputSystem& system, std::shared_ptr<const InputActionAsset> asset);
  ~InputActionSet();
  InputActionSet(const InputActionSet&) = delete;
  InputActionSet& operator=(const InputActionSet&) = delete;

  void Enable();
  void Disable();
  // True when any action is enabled.
  bool IsEnabled() const { return enabledCount_ > 0; }

  InputActionMap FindMap(std::string_view name);
  // "Map/Action" or an action's name; an invalid handle when there is none.
  InputAction FindAction(std::string_view path);
  InputAction FindAction(std::string_view map, std::string_view action);

  const InputActionAsset* GetAsset() const { return asset_.get(); }
  const std::shared_ptr<const InputActionAsset>& GetSharedAsset() const { return asset_; }

 private:
  friend class InputAction;
  friend class InputActionMap;
  friend class InputSystem;

  struct ActionState {
    InputActionPhase phase = InputActionPhase::Disabled;
    bool needsRelease = false;         // held when enabled: ignored until released
    bool pendingInitialCheck = false;  // to look at the controls at the next Update
    InputValue value;
    uint64_t performedFrame = 0;
  };
  struct Listener {
    InputListenerId id;
    int action;
    InputActionPhase phase;
    InputAction::Callback callback;
    bool removed = false;
  };
  struct Evaluation {
    InputValue value;
    float magnitude = 0;
    const InputDevice* device = nullptr;
  };

  void EnableAction(int action);
  void DisableAction(int action);
  InputListenerId AddListener(int action, InputActionPhase phase, InputAction::Callback callback);
  void RemoveListener(InputListenerId id);
  void CompactListeners();

  // Both return false when a listener destroyed this set; the caller must then not touch it.
  bool OnControlChanged(const InputDevice& device, uint16_t offset);
  bool RunInitialChecks();

  bool Process(int action, const InputValue& bindingValue, const InputDevice* device);
  bool UpdateButton(int action, const Evaluation& evaluation);
  bool UpdateValue(int action, const Evaluation& evaluation);
  bool Fire(int action, InputActionPhase phase, const InputValue& value, const InputDevice* device);
  Evaluation Evaluate(int action) const;
  InputValue EvaluateComposite(int composite, const InputDevice* changed, CompositePart changedPart) const;
  Evaluation ReadBinding(const InputBindingDefinition& binding, const InputDevice* preferred) const;

  InputSystem* system_;
  size_t slot_ = 0;
  std::shared_ptr<const InputActionAsset> asset_;
  std::vector<ActionState> actions_;
  std::vector<InputValue> composites_;  // the last value of each composite, by binding index
  std::vector<std::unique_ptr<Listener>> listeners_;
  InputListenerId nextListenerId_ = 1;
  int enabledCount_ = 0;
  bool hasPendingChecks_ = false;
  bool listenersDirty_ = false;
};

}  // namespace engine

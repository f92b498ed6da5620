/*
 * Turns control changes into action phases and tells listeners about them. A change enters at
 * OnControlChanged, which finds the bindings on that control, refreshes any composite and passes
 * the action to Process; RunInitialChecks takes the same update steps for actions enabled since.
 * The strongest binding decides a button or value action, while a pass-through takes the value
 * that changed. Phases are stored before Fire runs callbacks, because a callback may disable the
 * action or destroy the set. A false result means the set is gone, and it must travel up without
 * another member being touched.
 */
#include "engine/input/InputActionSet.h"

#include <algorithm>

#include "engine/input/InputSystem.h"

namespace engine {

namespace {
// A button is pressed from half way and released below three eighths, so an analog trigger
// hovering at the press point does not chatter.
constexpr float kPressPoint = 0.5f;
constexpr float kReleasePoint = 0.375f;

// The number of components that count towards a value's magnitude; buttons and axes share the
// default of one.
int WidthOf(InputValueType type) {
  switch (type) {
    case InputValueType::Vector2:
      return 2;
    case InputValueType::Vector3:
      return 3;
    case InputValueType::Rotation:
      return 4;
    default:
      return 1;
  }
}

int WidthOf(CompositeType type) {
  return type == CompositeType::Vector2 ? 2 : 1;
}
}  // namespace

InputActionSet::InputActionSet(InputSystem& system, std::shared_ptr<const InputActionAsset> asset)
    : system_(&system), asset_(std::move(asset)) {
  if (asset_) {
    actions_.resize(asset_->GetActions().size());
    // Sized by bindings rather than by composites so that a binding index can be used directly;
    // the slots of other bindings stay unused.
    composites_.resize(asset_->GetBindings().size());
  }
  system.Register(*this);
}

InputActionSet::~InputActionSet() {
  if (system_ != nullptr) system_->Unregister(*this);
}

void InputActionSet::Enable() {
  for (int i = 0; i < static_cast<int>(actions_.size()); ++i) EnableAction(i);
}

void InputActionSet::Disable() {
  for (int i = 0; i < static_cast<int>(actions_.size()); ++i) DisableAction(i);
}

InputActionMap InputActionSet::FindMap(std::string_view name) {
  return InputActionMap(this, asset_ ? asset_->FindMap(name) : -1);
}

InputAction InputActionSet::FindAction(std::string_view path) {
  return InputAction(this, asset_ ? asset_->FindAction(path) : -1);
}

InputAction InputActionSet::FindAction(std::string_view map, std::string_view action) {
  return InputAction(this, asset_ ? asset_->FindAction(map, action) : -1);
}

// Starts the action from a clean state. Composites are refreshed first because Evaluate reads
// their stored values, which are not kept up while the action is disabled.
void InputActionSet::EnableAction(int action) {
  ActionState& state = actions_[action];
  if (state.phase != InputActionPhase::Disabled) return;
  const InputActionDefinition& definition = asset_->GetActions()[action];
  ++enabledCount_;
  state = ActionState{};
  state.phase = InputActionPhase::Waiting;
  // Composites start from what is held now, whatever the order it was pressed in.
  for (uint16_t binding : definition.bindings) {
    if (asset_->GetBindings()[binding].IsComposite()) {
      // Passing None as the changed part makes EvaluateComposite skip its test of the order of
      // pressing.
      composites_[binding] = EvaluateComposite(binding, nullptr, CompositePart::None);
    }
  }
  if (definition.initialStateCheck || definition.type == InputActionType::Value) {
    state.pendingInitialCheck = true;
    hasPendingChecks_ = true;
    // The value and any callbacks are left to RunInitialChecks, so enabling itself does not call
    // listeners.
    return;
  }
  const Evaluation now = Evaluate(action);
  state.value = now.value;
  // A button held while its action is enabled is not a press: wait for its release.
  if (definition.type == InputActionType::Button && now.magnitude > 0) state.needsRelease = true;
}

void InputActionSet::DisableAction(int action) {
  ActionState& state = actions_[action];
  if (state.phase == InputActionPhase::Disabled) return;
  --enabledCount_;
  // Also clears needsRelease and a pending check. The early return above keeps enabledCount_ in
  // step when an action is disabled twice.
  state = ActionState{};
}

InputListenerId InputActionSet::AddListener(int action, InputActionPhase phase,
                                            InputAction::Callback callback) {
  const InputListenerId id = nextListenerId_++;
  // Each listener has its own allocation, so a reference held by Fire survives the vector growing
  // when a callback adds another listener.
  listeners_.push_back(std::make_unique<Listener>(Listener{id, action, phase, std::move(callback)}));
  return id;
}

void InputActionSet::RemoveListener(InputListenerId id) {
  for (auto& listener : listeners_) {
    if (listener->id == id) listener->removed = true;
  }
  // A listener may be running (even the one removed): drop it only once no Update is.
  if (system_ != nullptr && system_->updating_ > 0) {
    listenersDirty_ = true;
  } else {
    CompactListeners();
  }
}

void InputActionSet::CompactListeners() {
  listenersDirty_ = false;
  std::erase_if(listeners_, [](const std::unique_ptr<Listener>& listener) { return listener->removed; });
}

// Updates the actions whose bindings name the control at this offset. The table is shared by the
// layouts of a device kind, so Matches still has to confirm the layout.
bool InputActionSet::OnControlChanged(const InputDevice& device, uint16_t offset) {
  if (!asset_) return true;
  const auto bindings = asset_->GetBindings();
  for (uint16_t index : asset_->BindingsOn(device.GetKind(), offset)) {
    const InputBindingDefinition& binding = bindings[index];
    if (actions_[binding.action].phase == InputActionPhase::Disabled) continue;
    if (!binding.control->Matches(device.GetLayout(), offset)) continue;
    InputValue value;
    if (binding.IsPartOfComposite()) {
      value = EvaluateComposite(binding.compositeIndex, &device, binding.part);
      // A part may change without changing the composite, for example L while its modifier is up;
      // the action is then left alone. The comparison needs the old value, so the new one is
      // stored afterwards.
      if (value == composites_[binding.compositeIndex]) continue;
      composites_[binding.compositeIndex] = value;
    } else {
      value = device.ReadControl(offset, binding.control->width);
    }
    // After false even the loop's span may point into a freed asset, so return at once.
    if (!Process(binding.action, value, &device)) return false;
  }
  return true;
}

bool InputActionSet::RunInitialChecks() {
  // Cleared before the loop, so that a callback enabling an action sets it again. An action at an
  // index already passed is then still picked up by a later call.
  hasPendingChecks_ = false;
  if (!asset_) return true;
  const auto definitions = asset_->GetActions();
  for (int action = 0; action < static_cast<int>(actions_.size()); ++action) {
    ActionState& state = actions_[action];
    if (!state.pendingInitialCheck) continue;
    state.pendingInitialCheck = false;
    if (state.phase == InputActionPhase::Disabled) continue;
    const Evaluation now = Evaluate(action);
    bool alive = true;
    switch (definitions[action].type) {
      case InputActionType::PassThrough:
        state.value = now.value;
        // A pass-through at rest reports nothing here, although Process reports a return to rest.
        if (now.magnitude > 0) {
          state.phase = InputActionPhase::Performed;
          state.performedFrame = system_->GetFrame();
          alive = Fire(action, InputActionPhase::Performed, now.value, now.device);
        }
        break;
      case InputActionType::Button:
        alive = UpdateButton(action, now);
        break;
      case InputActionType::Value:
        alive = UpdateValue(action, now);
        break;
    }
    if (!alive) return false;
  }
  return true;
}

// A pass-through forwards bindingValue as it is. The other types ignore it and evaluate all their
// bindings again, so releasing one of two held keys does not end the action.
bool InputActionSet::Process(int action, const InputValue& bindingValue, const InputDevice* device) {
  const InputActionDefinition& definition = asset_->GetActions()[action];
  if (definition.type == InputActionType::PassThrough) {
    ActionState& state = actions_[action];
    state.value = bindingValue;
    state.phase = InputActionPhase::Performed;
    state.performedFrame = system_->GetFrame();
    return Fire(action, InputActionPhase::Performed, bindingValue, device);
  }
  Evaluation now = Evaluate(action);
  // Composites and controls at rest carry no device, so the one that changed is reported instead.
  if (now.device == nullptr) now.device = device;
  return definition.type == InputActionType::Button ? UpdateButton(action, now) : UpdateValue(action, now);
}

// Moves a button through its phases with separate press and release points. A trigger reading 0.2,
// 0.6, 0.45 and 0.375 gives started, performed, nothing and canceled. A key going from 0 to 1
// gives started and performed in one call.
bool InputActionSet::UpdateButton(int action, const Evaluation& now) {
  ActionState& state = actions_[action];
  state.value = now.value;
  if (state.needsRelease) {
    // The change that ends the wait is used up here; a press can start from the next one.
    if (now.magnitude <= kReleasePoint) state.needsRelease = false;
    return true;
  }
  if (state.phase == InputActionPhase::Waiting && now.magnitude > 0) {
    state.phase = InputActionPhase::Started;
    if (!Fire(action, InputActionPhase::Started, now.value, now.device)) return false;
  }
  // Tests the phase again rather than using else: a listener told of the start may have disabled
  // the action, and then neither branch applies.
  if (state.phase == InputActionPhase::Started) {
    if (now.magnitude >= kPressPoint) {
      state.phase = InputActionPhase::Performed;
      state.performedFrame = system_->GetFrame();
      return Fire(action, InputActionPhase::Performed, now.value, now.device);
    }
    // Let go before reaching the press point: the start is canceled without having been performed.
    if (now.magnitude == 0) {
      state.phase = InputActionPhase::Waiting;
      return Fire(action, InputActionPhase::Canceled, now.value, now.device);
    }
  } else if (state.phase == InputActionPhase::Performed && now.magnitude <= kReleasePoint) {
    state.phase = InputActionPhase::Waiting;
    return Fire(action, InputActionPhase::Canceled, now.value, now.device);
  }
  return true;
}

// Performs on the first non-zero value and then whenever the value differs from the last one.
// Going from 0 to 0.3 gives started and performed, 0.3 again gives nothing, and 0 gives canceled.
bool InputActionSet::UpdateValue(int action, const Evaluation& now) {
  ActionState& state = actions_[action];
  // Compared before state.value is overwritten on the next line; afterwards the two would be
  // equal.
  const bool changed = !(state.value == now.value);
  state.value = now.value;
  if (now.magnitude > 0) {
    const bool starting = state.phase == InputActionPhase::Waiting;
    if (starting) {
      state.phase = InputActionPhase::Started;
      if (!Fire(action, InputActionPhase::Started, now.value, now.device)) return false;
      // A listener disabled the action during the start; going on would put it back into
      // Performed.
      if (state.phase == InputActionPhase::Disabled) return true;
    }
    if (starting || changed) {
      state.phase = InputActionPhase::Performed;
      state.performedFrame = system_->GetFrame();
      return Fire(action, InputActionPhase::Performed, now.value, now.device);
    }
  } else if (state.phase == InputActionPhase::Started || state.phase == InputActionPhase::Performed) {
    state.phase = InputActionPhase::Waiting;
    return Fire(action, InputActionPhase::Canceled, now.value, now.device);
  }
  return true;
}

bool InputActionSet::Fire(int action, InputActionPhase phase, const InputValue& value,
                          const InputDevice* device) {
  // A listener may destroy this set (closing the screen that owns it): keep what is needed to
  // tell, and touch nothing of the set once it is gone.
  InputSystem* system = system_;
  const size_t slot = slot_;
  const InputCallbackContext context{InputAction(this, action), phase, value, device};
  // The count is taken once, so listeners added by a callback do not hear of the event that was
  // being reported when they were added.
  for (size_t i = 0, count = listeners_.size(); i < count; ++i) {
    Listener& listener = *listeners_[i];
    if (listener.removed || listener.action != action || listener.phase != phase || !listener.callback)
      continue;
    // The callback runs from the stack: destroying the set destroys its listeners, and must not
    // take the running one with it.
    InputAction::Callback callback = std::move(listener.callback);
    callback(context);
    // Asks the system through the saved locals, since reading a member of a destroyed set would be
    // invalid.
    if (!system->IsAlive(slot, this)) return false;
    listener.callback = std::move(callback);  // listeners are only freed once no Update runs
    // Disabled by a listener: the remaining ones are not told.
    if (actions_[action].phase == InputActionPhase::Disabled) break;
  }
  return true;
}

// Picks the binding with the largest magnitude. The comparison is strict, so the earlier binding
// wins a tie, and with everything at rest the result stays the default for the action's value
// type, with no device.
InputActionSet::Evaluation InputActionSet::Evaluate(int action) const {
  const InputActionDefinition& definition = asset_->GetActions()[action];
  Evaluation best;
  best.value = InputValue::Default(WidthOf(definition.valueType));
  if (system_ == nullptr) return best;
  const auto bindings = asset_->GetBindings();
  for (uint16_t index : definition.bindings) {
    const InputBindingDefinition& binding = bindings[index];
    Evaluation candidate;
    if (binding.IsComposite()) {
      // Uses the stored value instead of evaluating again, because a modifier composite depends on
      // the order of pressing, which the current readings alone do not show.
      candidate.value = composites_[index];
      candidate.magnitude = candidate.value.Magnitude(WidthOf(binding.composite));
    } else {
      candidate = ReadBinding(binding, nullptr);
    }
    if (candidate.magnitude > best.magnitude) best = candidate;
  }
  return best;
}

// Reads one binding, from the preferred device if its control applies there and otherwise from the
// device with the largest reading. An unresolved path gives an empty result.
InputActionSet::Evaluation InputActionSet::ReadBinding(const InputBindingDefinition& binding,
                                                       const InputDevice* preferred) const {
  Evaluation best;
  if (!binding.control || system_ == nullptr) return best;
  const ControlPath& control = *binding.control;
  best.value = InputValue::Default(control.width);
  // A composite reads its parts on the device that changed when they name it.
  if (preferred != nullptr && control.AppliesTo(*preferred)) {
    best.value = control.Read(*preferred);
    best.magnitude = best.value.Magnitude(control.width);
    best.device = preferred;
    // Returns even when the reading is zero, so a release on this device is not hidden by the same
    // control held on another.
    return best;
  }
  for (const auto& device : system_->GetDevices()) {
    if (!control.AppliesTo(*device)) continue;
    const InputValue value = control.Read(*device);
    const float magnitude = value.Magnitude(control.width);
    if (magnitude > best.magnitude) best = {value, magnitude, device.get()};
  }
  return best;
}

// Computes a composite from its parts without storing the result; callers do that, since the
// previous value is still needed at the end.
InputValue InputActionSet::EvaluateComposite(int composite, const InputDevice* changed,
                                             CompositePart changedPart) const {
  const auto bindings = asset_->GetBindings();
  const InputBindingDefinition& header = bindings[composite];
  float parts[7] = {0, 0, 0, 0, 0, 0, 0};  // by CompositePart
  InputValue bound;
  for (int i = composite + 1; i <= composite + header.partCount; ++i) {
    const InputBindingDefinition& part = bindings[i];
    const Evaluation read = ReadBinding(part, changed);
    float& slot = parts[static_cast<int>(part.part)];
    // Several parts may share a role, such as W and the up arrow; the strongest reading is used,
    // not the sum.
    if (read.magnitude > slot) {
      slot = read.magnitude;
      if (part.part == CompositePart::Binding) bound = read.value;
    }
  }
  if (header.composite == CompositeType::Vector2) {
    // Opposite directions cancel out. Up and right together give (1, 1), of length about 1.41,
    // which is scaled to about (0.71, 0.71).
    Vec2 v{parts[static_cast<int>(CompositePart::Right)] - parts[static_cast<int>(CompositePart::Left)],
           parts[static_cast<int>(CompositePart::Up)] - parts[static_cast<int>(CompositePart::Down)]};
    // Diagonals have length one, like a stick's.
    const float length = v.Length();
    if (length > 1) v = v / length;
    return InputValue::Vector2(v);
  }
  // One modifier: the binding counts only while the modifier is held, and only when it was pressed
  // after the modifier, so L held before Alt is not Alt+L.
  if (parts[static_cast<int>(CompositePart::Modifier)] < kPressPoint) return {};
  // With Alt held, pressing L changes the binding part and arms the composite. With L held first,
  // pressing Alt changes the modifier part while the stored value is still zero, so it stays
  // unarmed. Once active, the non-zero stored value keeps it armed through further modifier
  // changes.
  const bool armed = changedPart == CompositePart::None || changedPart == CompositePart::Binding ||
                     composites_[composite].Magnitude(1) > 0;
  return armed ? bound : InputValue{};
}

}  // namespace engine

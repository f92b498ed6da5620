/*
 * Forwards each call on an action handle to the action set it points to, using the index to pick
 * the entry. The handle holds no action state itself, so copies of it see the same phase and
 * value. An invalid handle gets a neutral answer: an empty value, the Disabled phase or listener
 * id 0.
 */
#include "engine/input/InputAction.h"

#include "engine/input/InputActionSet.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {
// GetName returns a reference, so an invalid handle needs a string that outlives the call.
const std::string kNoName;
}  // namespace

const std::string& InputAction::GetName() const {
  return IsValid() ? set_->GetAsset()->GetActions()[index_].name : kNoName;
}

void InputAction::Enable() {
  if (IsValid()) set_->EnableAction(index_);
}

void InputAction::Disable() {
  if (IsValid()) set_->DisableAction(index_);
}

bool InputAction::IsEnabled() const {
  return GetPhase() != InputActionPhase::Disabled;
}

InputActionPhase InputAction::GetPhase() const {
  return IsValid() ? set_->actions_[index_].phase : InputActionPhase::Disabled;
}

InputValue InputAction::ReadValue() const {
  return IsValid() ? set_->actions_[index_].value : InputValue{};
}

// While needsRelease is set the action reads as not pressed, even with its value at 0.5 or more.
bool InputAction::IsPressed() const {
  return IsValid() && set_->actions_[index_].phase != InputActionPhase::Disabled &&
         !set_->actions_[index_].needsRelease && ReadValue().Magnitude(1) >= 0.5f;
}

bool InputAction::WasPerformedThisFrame() const {
  if (!IsValid() || set_->system_ == nullptr) return false;
  const uint64_t frame = set_->actions_[index_].performedFrame;
  // Frame 0 stands for never performed, so it must not match a system whose frame count is also 0.
  return frame != 0 && frame == set_->system_->GetFrame();
}

InputListenerId InputAction::OnStarted(Callback callback) {
  return IsValid() ? set_->AddListener(index_, InputActionPhase::Started, std::move(callback)) : 0;
}

InputListenerId InputAction::OnPerformed(Callback callback) {
  return IsValid() ? set_->AddListener(index_, InputActionPhase::Performed, std::move(callback)) : 0;
}

InputListenerId InputAction::OnCanceled(Callback callback) {
  return IsValid() ? set_->AddListener(index_, InputActionPhase::Canceled, std::move(callback)) : 0;
}

// The id alone picks the listener, so the handle's index is not checked.
void InputAction::RemoveListener(InputListenerId id) {
  if (set_ != nullptr) set_->RemoveListener(id);
}

}  // namespace engine

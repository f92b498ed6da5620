/*
 * Applies enabling, disabling and lookup to the contiguous range of actions that one map owns,
 * passing the work on to the set; an invalid handle does nothing.
 */
#include "engine/input/InputActionMap.h"

#include "engine/input/InputActionSet.h"

namespace engine {

namespace {
// GetName returns a reference, so an invalid handle needs a string that outlives the call.
const std::string kNoName;
}  // namespace

const std::string& InputActionMap::GetName() const {
  return IsValid() ? set_->GetAsset()->GetMaps()[index_].name : kNoName;
}

void InputActionMap::Enable() {
  if (!IsValid()) return;
  const InputActionMapDefinition& map = set_->GetAsset()->GetMaps()[index_];
  // Actions already enabled keep their phase, as EnableAction returns early for them.
  for (int i = map.firstAction; i < map.firstAction + map.actionCount; ++i) set_->EnableAction(i);
}

void InputActionMap::Disable() {
  if (!IsValid()) return;
  const InputActionMapDefinition& map = set_->GetAsset()->GetMaps()[index_];
  for (int i = map.firstAction; i < map.firstAction + map.actionCount; ++i) set_->DisableAction(i);
}

bool InputActionMap::IsEnabled() const {
  if (!IsValid()) return false;
  const InputActionMapDefinition& map = set_->GetAsset()->GetMaps()[index_];
  for (int i = map.firstAction; i < map.firstAction + map.actionCount; ++i) {
    if (InputAction(set_, i).GetPhase() == InputActionPhase::Disabled) return false;
  }
  // The loop finds nothing disabled in an empty map, which still counts as not enabled.
  return map.actionCount > 0;
}

InputAction InputActionMap::FindAction(std::string_view name) const {
  if (!IsValid()) return {};
  return InputAction(set_, set_->GetAsset()->FindAction(GetName(), name));
}

}  // namespace engine

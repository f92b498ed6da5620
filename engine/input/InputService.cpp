/*
 * Ties an input system to the Input phase of a world's frame and keeps one action set, loaded on
 * first use. Binding goes through the loader first, so a bound set always lies over a loaded one.
 * A change of folder drops both and permits a new load.
 */
#include "engine/input/InputService.h"

#include "engine/core/Log.h"

namespace engine {

InputService::InputService(World& world) : world_(world) {
  world_.AddSystem(FramePhase::Input, *this);
}

InputService::~InputService() {
  world_.RemoveSystem(*this);
}

void InputService::SetResourcesFolder(std::filesystem::path folder) {
  if (folder == resources_) return;
  resources_ = std::move(folder);
  // Live sets go back to the file's own bindings while `controls_` still identifies them.
  if (controls_) input_.ReplaceAsset(controls_, nullptr);
  controls_.reset();
  bound_.reset();
  controlsTried_ = false;
}

const std::shared_ptr<const InputActionAsset>& InputService::GetControlsAsset() {
  if (controlsTried_) return controls_;
  // Marked before the attempt, so a failure is neither retried nor logged again until the folder
  // changes.
  controlsTried_ = true;
  if (resources_.empty()) {
    Log::Error("Cannot load ", kControlsFile, ": the input service was given no resources folder");
    return controls_;
  }
  // Load logs why when it yields nothing.
  controls_ = InputActionAsset::Load(resources_ / kControlsFile);
  return controls_;
}

void InputService::SetBoundControls(std::shared_ptr<const InputActionAsset> bound) {
  const std::shared_ptr<const InputActionAsset>& own = GetControlsAsset();
  if (!own) return;
  input_.ReplaceAsset(own, bound);
  bound_ = std::move(bound);
}

const std::shared_ptr<const InputActionAsset>& InputService::GetBoundControls() {
  const std::shared_ptr<const InputActionAsset>& own = GetControlsAsset();
  return bound_ ? bound_ : own;
}

void InputService::OnFrame(FramePhase phase) {
  if (phase == FramePhase::Input) input_.Update();
}

}  // namespace engine

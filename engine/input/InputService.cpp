/*
 * Ties an InputSystem to the world's frame: it registers for the Input phase on construction, runs
 * Update there and loads the shared action asset on demand.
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
  controls_.reset();
  controlsTried_ = false;
}

const std::shared_ptr<const InputActionAsset>& InputService::GetControlsAsset() {
  if (controlsTried_) return controls_;
  // Set before the attempt, so a failed load is neither retried nor logged again until
  // SetResourcesFolder gets a different folder.
  controlsTried_ = true;
  if (resources_.empty()) {
    Log::Error("Cannot load ", kControlsFile, ": the input service was given no resources folder");
    return controls_;
  }
  // Load logs why when it yields nothing.
  controls_ = InputActionAsset::Load(resources_ / kControlsFile);
  return controls_;
}

void InputService::OnFrame(FramePhase phase) {
  if (phase == FramePhase::Input) input_.Update();
}

}  // namespace engine

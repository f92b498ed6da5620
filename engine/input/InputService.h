#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/World.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

namespace engine {

// The world's input (`world.GetService<InputService>()`): its devices and action-set instances,
// brought up to date once at the start of every frame, and the game's action set loaded once for
// every component that makes its own instance of it:
//
//   auto& input = world.GetService<InputService>();
//   PlayerControls controls(input.GetInput(), input.GetControlsAsset());
class InputService : public WorldService, public FrameSystem {
 public:
  static constexpr const char* kControlsFile = "PlayerControls.json";

  explicit InputService(World& world);
  ~InputService() override;
  InputService(const InputService&) = delete;
  InputService& operator=(const InputService&) = delete;

  InputSystem& GetInput() { return input_; }

  // The built resources folder, given at start-up. A new folder forgets the asset loaded from the
  // old one (instances already made keep theirs).
  void SetResourcesFolder(std::filesystem::path folder);
  const std::filesystem::path& GetResourcesFolder() const { return resources_; }
  // The action set of `kControlsFile` in the resources folder, read on first use; none (logged
  // once) when there is no folder or the file cannot be read.
  const std::shared_ptr<const InputActionAsset>& GetControlsAsset();
  // The player's own controls over that set (InputActionAsset::WithPaths; null: the file's own).
  // Every instance made from GetControlsAsset, now or later, listens to them.
  void SetBoundControls(std::shared_ptr<const InputActionAsset> bound);
  // The set as bound now: the player's, else the file's.
  const std::shared_ptr<const InputActionAsset>& GetBoundControls();

  void OnFrame(FramePhase phase) override;

 private:
  World& world_;
  InputSystem input_;
  std::filesystem::path resources_;
  std::shared_ptr<const InputActionAsset> controls_;
  std::shared_ptr<const InputActionAsset> bound_;
  bool controlsTried_ = false;
};

}  // namespace engine

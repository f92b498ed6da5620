#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/World.h"

namespace engine {

// A scene being loaded in the background. It is built in the first frame after the request and
// activated, replacing the current scenes, in the first frame where `allowSceneActivation` is set.
class SceneLoad {
 public:
  const std::string& GetName() const { return name_; }
  float GetProgress() const { return progress_; }  // 0.9 once built, 1 once active
  bool IsDone() const { return done_; }
  bool allowSceneActivation = false;

 private:
  friend class SceneManager;
  std::string name_;
  Scene* scene_ = nullptr;
  float progress_ = 0;
  bool done_ = false;
};

// Scenes by name: each is a registered builder that creates and wires the scene's nodes.
class SceneManager : public WorldService, public FrameSystem {
 public:
  using Builder = std::function<void(Scene&)>;

  explicit SceneManager(World& world);
  ~SceneManager() override;

  void Register(std::string name, Builder builder);
  bool IsRegistered(std::string_view name) const;
  // Starts loading `name` with its activation held back; null (and a log line) for an unknown name.
  std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
  // Builds and activates `name` at once; the scenes it replaces go at the end of the frame.
  Scene* Load(std::string_view name);
  // The newest active scene (not the persistent one); null before the first load.
  Scene* GetActiveScene() const;

  void OnFrame(FramePhase phase) override;

 private:
  Scene* Build(const std::string& name);
  void Activate(Scene& scene);

  World& world_;
  std::unordered_map<std::string, Builder> builders_;
  std::vector<std::shared_ptr<SceneLoad>> loads_;
};

}  // namespace engine

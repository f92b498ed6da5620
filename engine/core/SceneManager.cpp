/*
 * Builds scenes from registered builders and swaps them in, either at once through Load or over
 * several frames through LoadAsync. Pending loads advance in OnFrame during the Late phase: one
 * frame builds the scene, and a later one activates it when allowed. Both routes share Build and
 * Activate.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"

namespace engine {

SceneManager::SceneManager(World& world) : world_(world) {
  world_.AddSystem(FramePhase::Late, *this);
}

SceneManager::~SceneManager() {
  world_.RemoveSystem(*this);
}

void SceneManager::Register(std::string name, Builder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) const {
  return builders_.contains(std::string(name));
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string_view name) {
  if (!IsRegistered(name)) {
    Log::Error("Unknown scene: ", name);
    return nullptr;
  }
  auto load = std::make_shared<SceneLoad>();
  load->name_ = name;
  loads_.push_back(load);
  return load;
}

Scene* SceneManager::Load(std::string_view name) {
  if (!IsRegistered(name)) {
    Log::Error("Unknown scene: ", name);
    return nullptr;
  }
  Scene* scene = Build(std::string(name));
  Activate(*scene);
  return scene;
}

Scene* SceneManager::GetActiveScene() const {
  Scene* scene = world_.GetActiveScene();
  // While a builder runs, the world reports the scene being built, so that one is returned here.
  return scene && !scene->IsPersistent() ? scene : nullptr;
}

Scene* SceneManager::Build(const std::string& name) {
  Scene& scene = world_.CreateScene(name);
  // Makes parentless nodes created by the builder land in this scene although it is not activated
  // yet.
  world_.SetBuildScene(&scene);
  builders_.at(name)(scene);
  world_.SetBuildScene(nullptr);
  return &scene;
}

void SceneManager::Activate(Scene& scene) {
  for (size_t i = 0; i < world_.GetSceneCount(); ++i) {
    Scene& other = world_.GetScene(i);
    // Unloading only queues the old scene, so the indices hold still during this loop.
    if (&other != &scene && other.IsActivated()) world_.UnloadScene(other);
  }
  world_.ActivateScene(scene);
}

void SceneManager::OnFrame(FramePhase) {
  // Indexed because a builder or an Awake may call LoadAsync and grow the list.
  for (size_t i = 0; i < loads_.size(); ++i) {
    SceneLoad& load = *loads_[i];
    if (!load.scene_) {
      load.scene_ = Build(load.name_);
      load.progress_ = 0.9f;
      continue;  // built this frame; activation comes in a later one at the earliest
    }
    if (load.allowSceneActivation) {
      Activate(*load.scene_);
      load.progress_ = 1;
      load.done_ = true;
    }
  }
  std::erase_if(loads_, [](const auto& load) { return load->done_; });
}

}  // namespace engine

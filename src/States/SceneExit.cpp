#include "States/SceneExit.h"

#include "engine/core/SceneManager.h"

void SceneExit::Exit(engine::World& world, std::string_view sceneName) {
  auto load = world.GetService<engine::SceneManager>().LoadAsync(sceneName);
  if (load) load->allowSceneActivation = true;
}

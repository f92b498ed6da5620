#include "States/SceneExit.h"

#include "UI/SceneTransition.h"
#include "engine/core/SceneManager.h"

void SceneExit::Exit(engine::World& world, std::string_view sceneName) {
  if (SceneTransition* transition = SceneTransition::instance) {
    transition->Exit(sceneName);
    return;
  }
  // A scene built without a transition still changes, at once.
  auto load = world.GetService<engine::SceneManager>().LoadAsync(sceneName);
  if (load) load->allowSceneActivation = true;
}

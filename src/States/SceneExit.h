#pragma once

#include <string_view>

#include "engine/core/World.h"

// Leaves the current scene for another by name, through the scene's transition (SceneTransition).
// An unknown scene is logged by the scene manager and the current scene stays as it is.
class SceneExit {
 public:
  static void Exit(engine::World& world, std::string_view sceneName);
};

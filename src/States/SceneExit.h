#pragma once

#include <string_view>

#include "engine/core/World.h"

// Leaves the battle for another scene by name. An unknown scene is logged by the scene manager and
// the battle stays as it is.
class SceneExit {
 public:
  static void Exit(engine::World& world, std::string_view sceneName);
};

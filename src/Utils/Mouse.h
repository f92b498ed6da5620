#pragma once

#include "engine/core/Math.h"

namespace engine {
class World;
}

// The pointer's position on the canvas, where the scene's cards and slots live.
class Mouse {
 public:
  static engine::Vec2 GetPosition(engine::World& world);
  static engine::Vec2 GetPosition();
};

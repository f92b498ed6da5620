#pragma once

#include "engine/core/Math.h"

namespace engine {
class World;
}

// The pointer's position in the scene's world units: the view is centred on the canvas and 10 units
// tall (324 canvas units), so a hand card is about two units high. Card motion is tuned in these
// units.
class Mouse {
 public:
  static constexpr float canvasUnitsPerWorldUnit = 32.4f;
  static engine::Vec2 GetPosition(engine::World& world);
  static engine::Vec2 GetPosition();
  static engine::Vec2 ToWorld(engine::Vec2 canvas);
  static engine::Vec2 ToCanvas(engine::Vec2 world);
};

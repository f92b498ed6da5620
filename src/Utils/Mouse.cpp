/*
 * Converts the pointer between canvas and world units by shifting to or from the canvas centre and
 * scaling.
 */
#include "Utils/Mouse.h"

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"

engine::Vec2 Mouse::GetPosition(engine::World& world) {
  return ToWorld(world.GetService<engine::EventSystem>().GetPointerPosition());
}

engine::Vec2 Mouse::GetPosition() {
  engine::World* world = engine::World::Current();
  return world ? GetPosition(*world) : engine::Vec2{};
}

namespace {

// Without a current world, the centre of a 576 by 324 canvas is used: canvas (320.4, 162) then
// becomes world (1, 0).
engine::Vec2 CanvasCentre() {
  engine::World* world = engine::World::Current();
  return world ? world->GetCanvasSize() * 0.5f : engine::Vec2{288, 162};
}

}  // namespace

engine::Vec2 Mouse::ToWorld(engine::Vec2 canvas) {
  return (canvas - CanvasCentre()) / canvasUnitsPerWorldUnit;
}

engine::Vec2 Mouse::ToCanvas(engine::Vec2 world) {
  return world * canvasUnitsPerWorldUnit + CanvasCentre();
}

#include "Utils/Mouse.h"

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"

engine::Vec2 Mouse::GetPosition(engine::World& world) {
  return world.GetService<engine::EventSystem>().GetPointerPosition();
}

engine::Vec2 Mouse::GetPosition() {
  engine::World* world = engine::World::Current();
  return world ? GetPosition(*world) : engine::Vec2{};
}

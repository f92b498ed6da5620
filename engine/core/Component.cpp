/*
 * Turns changes of a component's enabled flag into activation or deactivation by its node's world,
 * and keeps each type's cast offsets in a table that grows on demand.
 */
#include "engine/core/Component.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace engine {

void ComponentType::Remember(uint32_t target, int32_t offset) {
  if (target >= casts_.size()) casts_.resize(target + 1, kUnknown);
  casts_[target] = offset;
}

uint32_t ComponentType::NewTargetId() {
  static uint32_t next = 0;
  return next++;
}

// Only the base and the enabled flag carry over; the copy starts with no node and fresh lifecycle
// flags.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() {
  // Normally deactivated before destruction; this covers a component dropped with its world.
  if (enabledNow_ && node_) node_->GetWorld().DeactivateComponent(*this);
}

World& Component::GetWorld() const {
  return node_->GetWorld();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without a node only the flag is stored, since the world is reached through the node.
  if (!node_) return;
  Node& node = *node_;
  const bool live = node.IsActiveInHierarchy() && node.GetScene() && node.GetScene()->IsActivated();
  if (enabled && live && !destroyPending_) {
    node.GetWorld().ActivateComponent(*this);
  } else if (!enabled) {
    node.GetWorld().DeactivateComponent(*this);
  }
}

}  // namespace engine

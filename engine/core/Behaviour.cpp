/*
 * Passes the starting, stopping and querying of timed sequences on to the world, naming this
 * behaviour as their owner where needed.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/World.h"

namespace engine {

Behaviour::~Behaviour() {
  // With no routines counted, GetWorld is not called, so a behaviour never attached to a node can
  // be destroyed.
  if (routineCount_ > 0) GetWorld().StopAllRoutines(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  return GetWorld().StartRoutine(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
  GetWorld().StopRoutine(*this, handle);
}

void Behaviour::StopAllRoutines() {
  if (routineCount_ > 0) GetWorld().StopAllRoutines(*this);
}

bool Behaviour::IsRoutineRunning(RoutineHandle handle) const {
  return GetWorld().IsRoutineRunning(handle);
}

}  // namespace engine

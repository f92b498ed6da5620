#pragma once

#include "engine/core/Behaviour.h"

// One state of a scene's state machine. The machine calls the hooks; a state never makes itself
// current.
class State : public engine::Behaviour {
 public:
  virtual void StateEnter() {}
  virtual void LogicUpdate() {}
  virtual void PhysicsUpdate() {}
  virtual void StateExit() {}
  virtual bool ShouldEnter() { return true; }
  virtual bool ShouldExit() { return true; }
};

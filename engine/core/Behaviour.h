#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

// A component that can run timed sequences. Its sequences end when it is disabled or destroyed;
// none ever resumes after that.
class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other) {}
  ~Behaviour() override;

  // Runs `routine` at once until its first wait. An inactive behaviour starts nothing (logged).
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineHandle handle) const;
  int GetRoutineCount() const { return routineCount_; }

 protected:
  void AfterDisable() override { StopAllRoutines(); }

 private:
  friend class World;
  int routineCount_ = 0;
};

}  // namespace engine

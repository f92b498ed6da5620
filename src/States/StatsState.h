#pragma once

#include "Utils/State.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

// The final boss beaten: a short celebration, then the end-of-run credits.
class StatsState : public State {
 public:
  engine::Ref<engine::Node> confetti;

  void StateEnter() override;
  bool ShouldExit() override { return false; }

 private:
  engine::Routine Sequence();
};

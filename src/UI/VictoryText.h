#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

// The victory title: its letters grow and fade in one after another.
class VictoryText : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Node>> letters;
  void Display();

 private:
  engine::Routine Animate();
};

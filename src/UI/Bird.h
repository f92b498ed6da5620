#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

// A bird on the scenery: tapped once, the sitting bird is gone and a flock scatters upwards,
// each bird facing the way it flies, out of sight two seconds later. A second tap does nothing.
class Bird : public engine::Behaviour {
 public:
  engine::Ref<engine::Node> staticBird;
  std::vector<engine::Ref<engine::Node>> animatedBird;
  bool flown = false;

  void Fly();

 private:
  engine::Routine HideLater();
};

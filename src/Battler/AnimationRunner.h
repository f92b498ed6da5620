#pragma once

#include "Data/AnimationData.h"
#include "engine/core/Node.h"

// Plays an attack or status animation: a copy of its source or target template at a fighter,
// mirrored when asked, and for a target run the hit sound.
class AnimationRunner {
 public:
  static void Run(const AnimationData* animationData, bool isTarget, bool flipped, const engine::Node* at);
};

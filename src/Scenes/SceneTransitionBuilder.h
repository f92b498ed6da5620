#pragma once

#include "engine/core/Node.h"

class SceneTransition;

// The scene's transition: ten stripes over the whole canvas and a pointer blocker. Every scene
// builds one (last, though it moves itself on top when it starts); leaving goes through
// SceneExit::Exit.
class SceneTransitionBuilder {
 public:
  // Ten stripes 0.03 s apart are all in place within the 0.4 s before the scene changes.
  static constexpr int kPanels = 10;
  static SceneTransition& Build(engine::Node& canvas);
};

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

// A scenery layer that drifts sideways for ever: from where it starts to the mirrored place on the
// other side, then back at the start to go round again. Positive speeds drift left.
class ParallaxEffect : public engine::Component {
 public:
  engine::Ref<engine::Node> rectTransform;  // this node when empty
  float speed = 0;                          // units per second
  float startPosX = 0;
  float endPosX = 0;

  void Start() override;
  void Update() override;
};

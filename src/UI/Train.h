#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

// The start screen's train: it stands for 12 seconds, crosses to the mirrored side in 4 seconds
// at an even speed, stands 4 more, and then does the same the other way, for as long as it lives.
class Train : public engine::Behaviour {
 public:
  engine::Ref<engine::Node> train;
  engine::Tween tween;

  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Run();
};

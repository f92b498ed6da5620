#pragma once

#include "engine/core/Behaviour.h"

// Shakes the scene's view after a heavy hit.
class CameraShake : public engine::Behaviour {
 public:
  static CameraShake* instance;
  int shakes = 0;

  void Awake() override;
  void OnDestroy() override;
  void Shake();
};

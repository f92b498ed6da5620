#pragma once

#include "engine/core/World.h"

namespace engine {

// The render pipeline's switches that the game turns on and off (`world.GetService<RendererData>()`);
// the back end reads them every frame it draws.
class RendererData : public WorldService {
 public:
  explicit RendererData(World&) {}

  bool crtFilter = false;  // the CRT screen filter, the pipeline's first feature
};

}  // namespace engine

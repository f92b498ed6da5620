#pragma once

#include "engine/core/Node.h"

class SeedOverlay;

// The crew screen's seed pad over the whole canvas: the typed digits, keys 0-9, erase and Done.
class SeedOverlayBuilder {
 public:
  static SeedOverlay& Build(engine::Node& canvas);
};

#pragma once

#include "engine/core/Node.h"

class BossOverlay;
class SaveData;

// Builds the boss preview under a scene's canvas: a dimmed layer that takes every click, a pop-up
// with the boss's picture in its frame, its name and its effects, and a close button. Hidden until
// `BossOverlay::Open`.
class BossOverlayBuilder {
 public:
  static BossOverlay& Build(engine::Node& canvas, SaveData& saveData);
};

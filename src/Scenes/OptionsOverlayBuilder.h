#pragma once

#include "engine/core/Node.h"

class OptionsOverlay;
class SaveData;

// Builds a run's options menu under the scene's canvas, hidden: a dimmed layer that takes every
// click while the menu is open, a panel with Resume, Keywords and Back to title, and the keyword
// glossary above it. It listens to the world's input for the pad's start button; a scene with
// input of its own sets `inputSystem` and `controlsAsset` on the overlay before it starts.
class OptionsOverlayBuilder {
 public:
  // `askBeforeLeaving`: leaving asks first (a battle, which starts over when the run continues).
  static OptionsOverlay& Build(engine::Node& canvas, SaveData& saveData, bool askBeforeLeaving = false);
};

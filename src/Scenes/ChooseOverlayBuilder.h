#pragma once

#include "engine/core/Node.h"

class ChooseOverlay;
class SaveData;

// Builds the battle's card chooser under the scene's canvas: a dimmed full-screen layer that takes
// every click while it is shown, three card slots side by side, each a button with the card face
// and its rules text under it, and the reward's explanatory line. Hidden until a choice opens.
class ChooseOverlayBuilder {
 public:
  static ChooseOverlay& Build(engine::Node& canvas, SaveData& saveData);
};

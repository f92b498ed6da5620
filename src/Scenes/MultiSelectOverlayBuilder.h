#pragma once

#include <memory>

#include "engine/core/Node.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

class MultiSelectOverlay;
class SaveData;

// Builds the deck-editing overlay under a scene's canvas: a dimmed layer, the title, the card grid,
// the skip and action buttons, and the card view template it lays out. Hidden until a purchase opens
// it (MultiSelectOverlay.OpenFromDeck, OpenCards, OpenItems). With `input` its Secondary action
// applies and Cancel closes.
class MultiSelectOverlayBuilder {
 public:
  static MultiSelectOverlay& Build(engine::Node& canvas, SaveData& saveData);
  static MultiSelectOverlay& Build(engine::Node& canvas, SaveData& saveData, engine::InputSystem* input,
                                   std::shared_ptr<const engine::InputActionAsset> controls);
};

#pragma once

#include "engine/core/Node.h"

class CrewState;
class DeckState;
class SaveData;

// Builds the shop's deck and crew views under the shop scene's canvas, each a state of the shop's
// state machine (set the returned state's `stateMachine`), hidden until that state is entered.
// Each view brings its tab button at the top left of the canvas (deck at x 100, crew at x 160, 56
// wide, leaving x 40 for the shop's own tab). The crew view opens a hero's details through its
// `crewOverlay` (CrewOverlayBuilder), which the scene builds above everything else.
class InventoryBuilder {
 public:
  static DeckState& BuildDeckView(engine::Node& canvas, SaveData& saveData);
  static CrewState& BuildCrewView(engine::Node& canvas, SaveData& saveData);
};

#pragma once

#include <string>

#include "engine/core/Node.h"

class CardView;
class SaveData;

// A card face for showing a card outside play (the shop's shelves, the deck-editing grid): the
// battle card's 48 x 66 layout with its cost badge and weapon values, a button to click it, and no
// dragging. Its tooltip is its owner's business, so the card keeps none of its own.
class PreviewCardBuilder {
 public:
  static CardView& Build(engine::Node& parent, SaveData& saveData, std::string name = "Card");
};

#pragma once

#include "engine/core/Node.h"

class CardView;

// Fills a card's face (a node of 48 x 66 with an image) with the parts every card view shows: the
// colour stripe and art, the name plate, the weapon's damage and charges and the cost badge, wired
// into `core`. The battle's cards, the shop's, the deck view's and the class page's share it.
class CardFaceBuilder {
 public:
  static void Build(engine::Node& face, CardView& core);

  // The top plate of every frame spans x 5 to 59 of the 64-unit-wide picture, drawn here at three
  // quarters: -20.25 to 20.25 about the face's centre.
  static constexpr float kPlateRight = 20.25f;
};

#pragma once

#include "engine/core/Node.h"

class CardCore;

// Fills a card's face (a node of 48 x 66 with an image) with the parts every card view shows: the
// colour stripe and art, the name plate, the weapon's damage and charges and the cost badge, wired
// into `core`. The battle's cards, the shop's, the deck view's and the class page's share it.
class CardFaceBuilder {
 public:
  static void Build(engine::Node& face, CardCore& core);
};

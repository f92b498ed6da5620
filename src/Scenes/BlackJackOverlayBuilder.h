#pragma once

#include "engine/core/Node.h"

class BlackJackOverlay;
class SaveData;

// Builds the blackjack table under a scene's canvas: the bet box, the dealer's and the player's rows
// with their scores, the deck the cards fly from, hit and stand, the result texts and the winnings
// box with the way back. Hidden until the blackjack voucher opens it (BlackJackOverlay.Open).
class BlackJackOverlayBuilder {
 public:
  static BlackJackOverlay& Build(engine::Node& canvas, SaveData& saveData);
};

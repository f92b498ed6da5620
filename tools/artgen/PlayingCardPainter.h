#pragma once

#include "artgen/ArtData.h"
#include "artgen/SpriteBook.h"

namespace artgen {

// The blackjack deck: "PlayingCards/<Suit>/<Rank>" (Suit: Hearts Spades Clubs Diamonds; Rank: A 2-10
// J Q K) and "PlayingCards/Back", 40 x 56 each.
class PlayingCardPainter {
 public:
  static constexpr int kWidth = 40;
  static constexpr int kHeight = 56;
  static void Paint(const ArtData& data, SpriteBook& book);
};

}  // namespace artgen

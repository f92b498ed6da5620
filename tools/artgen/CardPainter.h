#pragma once

#include "artgen/ArtData.h"
#include "artgen/SpriteBook.h"

namespace artgen {

// The card face's pieces, all for a 64 x 88 card:
//   Cards/Frame/<Type>_<Colour>   Type: Weapon Standard Item Voucher; Colour: Red Green Blue Yellow None
//   Cards/Frame/Hero              the hero cards placed during battle set-up
//   Cards/Stripe/<Colour>         48 x 48 colour backing behind the art of a coloured card
//   Cards/Foil, Cards/FoilSweep/0..7, Cards/Shade, Cards/Glitch, Cards/Back
//   Cards/Badge/<Colour>          14 x 14 cost badge; Colour: White Red Green Blue Yellow
//   Cards/Digits/<Set>/<0-9>      7 x 9 cost digits; Set: White Red Green Blue Yellow Dark
//   Icons/Weapon/<Kind>           Kind: Melee Ranged Other Armour
class CardPainter {
 public:
  static constexpr int kWidth = 64;
  static constexpr int kHeight = 88;
  // Where the art (48 x 48) and the name label sit on every frame.
  static constexpr int kArtX = 8, kArtY = 18, kArtSize = 48;
  static constexpr int kNameX = 5, kNameY = 4, kNameW = 54, kNameH = 11;
  static void Paint(const ArtData& data, SpriteBook& book);
};

}  // namespace artgen

#pragma once

#include "artgen/ArtData.h"
#include "artgen/SpriteBook.h"

namespace artgen {

// The pictures of the shop's vouchers that the card-art motifs do not cover: the scalpel, the
// weapon and cost upgrades, the four paint cans (each in its energy colour), the training sim, the
// coin purse and the care package ("Cards/Voucher/<Name>", 48 x 48, transparent ground).
class ShopArtPainter {
 public:
  static constexpr int kSize = 48;
  static void Paint(const ArtData& data, SpriteBook& book);
};

}  // namespace artgen

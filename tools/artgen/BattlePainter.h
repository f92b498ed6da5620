#pragma once

#include "artgen/ArtData.h"
#include "artgen/SpriteBook.h"

namespace artgen {

// The battlefield's read-outs: slot frames (nine-slice, border kFrameBorder), the empty and dead
// slot looks, status boxes, the experience bar, target line pieces, energy icons, the draw button
// and deck pile; and the small icons every screen shares ("Icons/<Name>").
class BattlePainter {
 public:
  static constexpr int kFrameSize = 24;
  static constexpr int kFrameBorder = 6;
  static void Paint(const ArtData& data, SpriteBook& book);
};

}  // namespace artgen

#pragma once

#include "artgen/ArtData.h"
#include "artgen/SpriteBook.h"

namespace artgen {

// Hero portraits, 48 x 48, one per line of heroes.txt: "Portraits/<NAME>". The face comes from the
// name, the outfit, headgear and backdrop from the class; droids are drawn by DroidPainter.
class PortraitPainter {
 public:
  static constexpr int kSize = 48;
  static void Paint(const ArtData& data, SpriteBook& book);
  static Canvas PaintHero(const ArtData& data, const Entry& entry);
};

}  // namespace artgen

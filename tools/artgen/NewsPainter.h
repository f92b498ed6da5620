#pragma once

#include "artgen/ArtData.h"
#include "artgen/SpriteBook.h"

namespace artgen {

// The sector news report's two picture animations:
//   News/Broadcast/0..7   96 x 56, the report's screen: static, the alert, then the boss's shadow
//   News/Anchor/0..5      64 x 48, the anchor at the desk talking (a loop: 0 1 2 1 0 3 ...)
class NewsPainter {
 public:
  static void Paint(const ArtData& data, SpriteBook& book);
};

}  // namespace artgen

#pragma once

#include "artgen/ArtData.h"
#include "artgen/SpriteBook.h"

namespace artgen {

// The eight battle backgrounds, "Backgrounds/0" to "Backgrounds/7" (576 x 324, the whole canvas;
// the run's bgIndex picks one): neon city, wasteland, foundry, orbital station, junkyard, toxic
// marsh, frozen outpost, sky towers. Also the decorations that move over them: "Decor/Bird/0..3"
// (wing frames) and "Decor/Train".
class BackgroundPainter {
 public:
  static constexpr int kWidth = 576;
  static constexpr int kHeight = 324;
  static void Paint(const ArtData& data, SpriteBook& book);
};

}  // namespace artgen

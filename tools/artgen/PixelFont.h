#pragma once

#include <string_view>

#include "artgen/Canvas.h"

namespace artgen {

// A tiny bitmap font of our own: 3 x 5 capitals and digits, lower case with descenders, drawn in a
// 4 x 7 cell. Used for the contact sheet's labels and for small printed words on sprites.
class PixelFont {
 public:
  static constexpr int kAdvance = 4;
  static constexpr int kLineHeight = 7;

  static int Measure(std::string_view text) { return static_cast<int>(text.size()) * kAdvance - 1; }
  static void Draw(Canvas& canvas, int x, int y, std::string_view text, uint8_t color);
  // Whether pixel (col, row) of the glyph for `c` is set; unknown characters draw as a box.
  static bool GlyphPixel(char c, int col, int row);
};

}  // namespace artgen

#pragma once

#include <string_view>

#include "artgen/Canvas.h"
#include "artgen/GridLibrary.h"

namespace artgen {

// Words set in the bold display font of data/grids/font.txt (glyphs "Font/<character>").
class Lettering {
 public:
  explicit Lettering(const GridLibrary& grids) : grids_(grids) {}

  // Width in pixels without the ink ring; unknown characters are logged and skipped.
  int Measure(std::string_view text) const;
  // Fills the glyphs in `fill` (and `shade` on their lower rows when given).
  void Draw(Canvas& c, int x, int y, std::string_view text, uint8_t fill, uint8_t shade = 0) const;
  // As Draw, then rings the letters with `ring`, outside the glyphs.
  void DrawInked(Canvas& c, int x, int y, std::string_view text, uint8_t fill, uint8_t shade = 0,
                 uint8_t ring = 1) const;
  // The text scaled up by `scale`, centred on (cx, cy), inked.
  void DrawBig(Canvas& c, int cx, int cy, std::string_view text, int scale, uint8_t fill, uint8_t shade,
               uint8_t ring) const;

  static constexpr int kHeight = 7;

 private:
  const Canvas* Glyph(char ch) const;
  const GridLibrary& grids_;
};

}  // namespace artgen

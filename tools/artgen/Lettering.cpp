/*
 * Sets text with glyphs from the grid library. Draw places them left to right, and DrawInked and
 * DrawBig call it on a layer of their own, ring that and blit the result.
 */
#include "artgen/Lettering.h"

#include <string>

#include "engine/core/Log.h"

namespace artgen {

const Canvas* Lettering::Glyph(char ch) const {
  if (ch == ' ') return nullptr;
  const Canvas* glyph = grids_.Find(std::string("Font/") + ch);
  if (glyph == nullptr) engine::Log::Error("The display font has no glyph for '", ch, "'");
  return glyph;
}

// Each character adds its width plus a gap, and the last gap is taken off: two glyphs 5 wide give
// 6 + 6 - 1 = 11. A space or missing glyph takes 3, which must match the step in Draw.
int Lettering::Measure(std::string_view text) const {
  int width = 0;
  for (char ch : text) {
    const Canvas* glyph = ch == ' ' ? nullptr : grids_.Find(std::string("Font/") + ch);
    width += (glyph ? glyph->Width() : 2) + 1;
  }
  return width > 0 ? width - 1 : 0;
}

void Lettering::Draw(Canvas& c, int x, int y, std::string_view text, uint8_t fill, uint8_t shade) const {
  for (char ch : text) {
    const Canvas* glyph = Glyph(ch);
    if (glyph == nullptr) {
      x += 3;
      continue;
    }
    for (int j = 0; j < glyph->Height(); ++j) {
      for (int i = 0; i < glyph->Width(); ++i) {
        if (glyph->Filled(i, j)) c.Set(x + i, y + j, (shade != 0 && j >= glyph->Height() - 2) ? shade : fill);
      }
    }
    x += glyph->Width() + 1;
  }
}

void Lettering::DrawInked(Canvas& c, int x, int y, std::string_view text, uint8_t fill, uint8_t shade,
                          uint8_t ring) const {
  // On a separate layer the ring follows the letters alone, not what `c` already holds.
  Canvas layer(c.Width(), c.Height());
  Draw(layer, x, y, text, fill, shade);
  layer.Outline(ring);
  c.Blit(layer, 0, 0);
}

void Lettering::DrawBig(Canvas& c, int cx, int cy, std::string_view text, int scale, uint8_t fill,
                        uint8_t shade, uint8_t ring) const {
  const int w = Measure(text);
  // The one-pixel margin grows with the scale and leaves room for the ring.
  Canvas small(w + 2, kHeight + 2);
  Draw(small, 1, 1, text, fill, shade);
  Canvas big = small.Scaled(scale);
  big.Outline(ring);
  c.Blit(big, cx - big.Width() / 2, cy - big.Height() / 2);
}

}  // namespace artgen

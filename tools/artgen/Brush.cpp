/*
 * Shades flat colour regions by one palette step and copies pixel grids with recolouring. Shade
 * decides from a snapshot, and both stamps go through Canvas::Set, so they replace what lies
 * below, unlike the dithering Canvas::Blit.
 */
#include "artgen/Brush.h"

namespace artgen {

void Brush::Shade(Canvas& layer, int shadowWidth, bool highlight) const {
  const Canvas before = layer;
  auto same = [&](int x, int y, uint8_t c) { return before.Filled(x, y) && before.At(x, y) == c; };
  for (int y = 0; y < layer.Height(); ++y) {
    for (int x = 0; x < layer.Width(); ++x) {
      if (!before.Filled(x, y)) continue;
      const uint8_t c = before.At(x, y);
      if (c == Ink) continue;
      bool shadow = false;
      // A neighbour outside the canvas counts as different, so a region cut off by the edge is
      // shaded there too. Shadow wins over highlight: a 3 x 3 block gets five dark pixels, two
      // light ones and two unchanged.
      for (int s = 1; s <= shadowWidth && !shadow; ++s) shadow = !same(x + s, y, c) || !same(x, y + s, c);
      if (shadow) {
        layer.Set(x, y, palette_.Darker(c), before.AlphaAt(x, y));
      } else if (highlight && !same(x, y - 1, c)) {
        layer.Set(x, y, palette_.Lighter(c), before.AlphaAt(x, y));
      }
    }
  }
}

void Brush::Finish(Canvas& layer, int shadowWidth) const {
  Shade(layer, shadowWidth);
  layer.Outline(Ink);
}

void Brush::Stamp(Canvas& canvas, const Canvas& grid, int x, int y, std::initializer_list<Swap> swaps,
                  bool flipX) {
  for (int j = 0; j < grid.Height(); ++j) {
    for (int i = 0; i < grid.Width(); ++i) {
      const int sx = flipX ? grid.Width() - 1 - i : i;
      if (!grid.Filled(sx, j)) continue;
      uint8_t c = grid.At(sx, j);
      for (const Swap& s : swaps) {
        if (s.first == c) {
          c = s.second;
          // Stopping at the first match keeps swaps from chaining, so two colours can be
          // exchanged.
          break;
        }
      }
      canvas.Set(x + i, y + j, c, grid.AlphaAt(sx, j));
    }
  }
}

void Brush::StampSolid(Canvas& canvas, const Canvas& grid, int x, int y, uint8_t color) {
  for (int j = 0; j < grid.Height(); ++j) {
    for (int i = 0; i < grid.Width(); ++i) {
      if (grid.Filled(i, j)) canvas.Set(x + i, y + j, color, grid.AlphaAt(i, j));
    }
  }
}

}  // namespace artgen

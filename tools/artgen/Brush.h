#pragma once

#include <initializer_list>
#include <utility>

#include "artgen/Canvas.h"
#include "artgen/GridLibrary.h"

namespace artgen {

using Swap = std::pair<uint8_t, uint8_t>;

// Shared finishing moves of the house style: light from the upper left, one ramp step of rim light
// and shadow on each flat colour region, and the dark ink outline around every figure.
class Brush {
 public:
  explicit Brush(const Palette& palette) : palette_(palette) {}

  uint8_t Darker(uint8_t c, int steps = 1) const { return palette_.Darker(c, steps); }
  uint8_t Lighter(uint8_t c, int steps = 1) const { return palette_.Lighter(c, steps); }
  const Palette& GetPalette() const { return palette_; }

  // Every colour region except ink gets a lighter top edge and a darker bottom and right edge.
  void Shade(Canvas& layer, int shadowWidth = 1, bool highlight = true) const;
  // Shade, then ring the whole layer with ink.
  void Finish(Canvas& layer, int shadowWidth = 1) const;
  // Blits `grid` at (x, y) with its colours exchanged through `swaps`.
  static void Stamp(Canvas& canvas, const Canvas& grid, int x, int y, std::initializer_list<Swap> swaps = {},
                    bool flipX = false);
  // Blits `grid` with every filled pixel in one colour.
  static void StampSolid(Canvas& canvas, const Canvas& grid, int x, int y, uint8_t color);

 private:
  const Palette& palette_;
};

}  // namespace artgen

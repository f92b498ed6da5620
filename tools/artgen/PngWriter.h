#pragma once

#include <string>

#include "artgen/Canvas.h"

namespace artgen {

// Writes 8-bit RGBA PNG files with libpng. No time stamp or other varying chunk is written, so the
// same pixels always give the same bytes.
class PngWriter {
 public:
  static bool Write(const std::string& path, const RgbaImage& image);
  static bool Write(const std::string& path, const Canvas& canvas, const Palette& palette);
};

}  // namespace artgen

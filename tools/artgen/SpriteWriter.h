#pragma once

#include <string>

#include "artgen/Palette.h"
#include "artgen/SpriteBook.h"

namespace artgen {

// Writes a generation into a Sprites folder as <folder>/<name>.png.
//
// A sprite drawn by hand (a file <drawnFolder>/<name>.png) wins: its generated twin is not written.
// The folder's "generated.txt" lists what the last run wrote, one name a line, so a later run can
// remove the files of sprites that are no longer made; files it did not write are never touched.
class SpriteWriter {
 public:
  static bool WriteAll(const SpriteBook& book, const Palette& palette, const std::string& folder,
                       const std::string& drawnFolder);
};

}  // namespace artgen

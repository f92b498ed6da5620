#pragma once

#include "artgen/ArtData.h"
#include "artgen/SpriteBook.h"

namespace artgen {

// Runs every painter over the data, in a fixed order. Problems are logged (a bad data line, a
// missing grid) and the book holds everything that could be made.
class ArtGenerator {
 public:
  static SpriteBook Generate(const ArtData& data);
};

}  // namespace artgen

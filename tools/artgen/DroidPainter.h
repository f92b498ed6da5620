#pragma once

#include "artgen/ArtData.h"

namespace artgen {

// Droid companions (race ANDROID), 48 x 48: unmistakably machines, each built from its name.
class DroidPainter {
 public:
  static Canvas PaintDroid(const ArtData& data, const Entry& entry);
};

}  // namespace artgen

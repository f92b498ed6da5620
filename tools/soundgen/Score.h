#pragma once

#include <vector>

#include "soundgen/DrumKit.h"
#include "soundgen/ThemeData.h"

namespace soundgen {

// A composed theme: every note and drum hit, in seconds from the loop's start.
struct Score {
  struct Note {
    Part part;
    double start;
    double gate;
    int midi;
    double velocity;
  };
  struct Hit {
    Drum drum;
    double start;
    double velocity;
  };
  double length = 0;
  std::vector<Note> notes;
  std::vector<Hit> hits;
};

}  // namespace soundgen

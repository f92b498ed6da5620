#pragma once

#include <string>

#include "engine/audio/AudioClip.h"

namespace soundgen {

// A picture of a clip for looking at what cannot be heard here: the loudness over time on top and
// below it the spectrum over time (low notes at the bottom, on a scale of octaves), brighter where
// it is louder.
class Spectrogram {
 public:
  // `width` columns for the whole clip (at most one a millisecond); false (logged) when the PNG
  // cannot be written.
  static bool Write(const engine::AudioClip& clip, const std::string& path, int width = 1200,
                    int height = 300);
};

}  // namespace soundgen

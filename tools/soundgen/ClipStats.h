#pragma once

#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace soundgen {

// What can be read off a clip without ears: length, loudness and how its end meets its start.
struct ClipStats {
  double seconds = 0;
  double peak = 0;  // largest sample, full scale 1
  double rms = 0;
  double loudest = 0;  // RMS of its loudest fiftieth of a second
  // The step from the last sample to the first (a loop's seam), and the largest step between
  // neighbouring samples just before and just after it: a seam that clicks stands out from both.
  double seam = 0;
  double nearSeam = 0;

  static ClipStats Measure(const engine::AudioClip& clip);
  // "  1.23 s  peak -1.0 dB  rms -18.2 dB  loudest -9.1 dB  seam 0.004 (0.010 near)"
  std::string Describe() const;
};

}  // namespace soundgen

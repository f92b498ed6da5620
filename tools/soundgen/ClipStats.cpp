/*
 * Measures a clip's level and loop seam from its 16-bit samples and prints the result as one line.
 * Measure fills the fields as linear values; Describe turns the three levels into decibels.
 */
#include "soundgen/ClipStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "soundgen/Number.h"

namespace soundgen {

ClipStats ClipStats::Measure(const engine::AudioClip& clip) {
  ClipStats stats;
  stats.seconds = clip.GetLength();
  const std::span<const int16_t> s = clip.GetSamples();
  const size_t channels = static_cast<size_t>(clip.GetChannels());
  // An empty clip keeps zero levels; going on would divide by zero frames.
  if (s.empty()) return stats;
  // Takes the first sample of each frame, so only the first channel counts; 16384 reads as 0.5.
  auto at = [&](size_t frame) { return s[frame * channels] / 32768.0; };
  const size_t frames = s.size() / channels;
  double sum = 0;
  for (size_t i = 0; i < frames; ++i) {
    stats.peak = std::max(stats.peak, std::fabs(at(i)));
    sum += at(i) * at(i);
  }
  stats.rms = std::sqrt(sum / static_cast<double>(frames));
  // At 44100 Hz the window is 882 frames and moves on by 220, so a short burst is not split
  // between windows.
  const size_t window = std::max<size_t>(1, static_cast<size_t>(clip.GetSampleRate() / 50));
  for (size_t from = 0; from < frames; from += std::max<size_t>(1, window / 4)) {
    double part = 0;
    for (size_t i = from; i < std::min(frames, from + window); ++i) part += at(i) * at(i);
    // Divides by the full window even at the clip's end, as if silence followed.
    stats.loudest = std::max(stats.loudest, std::sqrt(part / static_cast<double>(window)));
  }
  stats.seam = std::fabs(at(0) - at(frames - 1));
  const size_t near = std::min<size_t>(32, frames / 2);
  for (size_t i = 1; i < near; ++i) {
    stats.nearSeam = std::max(stats.nearSeam, std::fabs(at(i) - at(i - 1)));
    stats.nearSeam = std::max(stats.nearSeam, std::fabs(at(frames - i) - at(frames - i - 1)));
  }
  return stats;
}

std::string ClipStats::Describe() const {
  char line[160];
  std::snprintf(line, sizeof line,
                "%6.2f s  peak %6.1f dB  rms %6.1f dB  loudest %6.1f dB  seam %.4f (%.4f near)", seconds,
                Number::GainToDb(peak), Number::GainToDb(rms), Number::GainToDb(loudest), seam, nearSeam);
  return line;
}

}  // namespace soundgen

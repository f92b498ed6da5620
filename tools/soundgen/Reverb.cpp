/*
 * Runs each sample through four recirculating delay lines, averages them and passes the result
 * through two more lines in turn. The lines keep their content between calls, so one object serves
 * one continuous stream. An input sample is first heard after the shortest comb, about 25 ms
 * later.
 */
#include "soundgen/Reverb.h"

#include <algorithm>

namespace soundgen {

// Feedback runs from 0.7 to 0.98; staying under 1 is what makes the tail die away.
Reverb::Reverb(double rate, double size, double damp)
    : feedback_(static_cast<float>(0.7 + 0.28 * std::clamp(size, 0.0, 1.0))),
      damp_(static_cast<float>(std::clamp(damp, 0.0, 0.95))) {
  // Delay lengths of no common factor, tuned at 44.1 kHz and scaled to the rate.
  static constexpr int kCombs[] = {1116, 1277, 1422, 1557};
  static constexpr int kPasses[] = {556, 341};
  const double scale = rate / 44100.0;
  for (size_t i = 0; i < combs_.size(); ++i)
    combs_[i].line.assign(static_cast<size_t>(kCombs[i] * scale), 0.0f);
  for (size_t i = 0; i < passes_.size(); ++i)
    passes_[i].line.assign(static_cast<size_t>(kPasses[i] * scale), 0.0f);
}

float Reverb::Process(float x) {
  float sum = 0;
  for (Comb& comb : combs_) {
    const float out = comb.line[comb.at];
    // A one-pole low-pass inside the loop, so high notes fade sooner than low ones.
    comb.low = out * (1.0f - damp_) + comb.low * damp_;
    comb.line[comb.at] = x + comb.low * feedback_;
    if (++comb.at == comb.line.size()) comb.at = 0;
    sum += out;
  }
  sum *= 0.25f;
  for (AllPass& pass : passes_) {
    const float delayed = pass.line[pass.at];
    pass.line[pass.at] = sum + delayed * 0.5f;
    if (++pass.at == pass.line.size()) pass.at = 0;
    sum = delayed - sum * 0.5f;
  }
  return sum;
}

}  // namespace soundgen

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace soundgen {

// Mono samples in floating point (full scale is 1) at a sample rate. A looping signal is a ring:
// whatever is added past its end lands at its start, so a note that rings over the loop point
// finishes where the loop begins again and the seam joins without a click.
class Signal {
 public:
  Signal(int rate, size_t length, bool loop = false) : rate_(rate), loop_(loop), samples_(length, 0.0f) {}

  int Rate() const { return rate_; }
  bool IsLoop() const { return loop_; }
  size_t Size() const { return samples_.size(); }
  double Seconds() const { return static_cast<double>(samples_.size()) / rate_; }
  std::vector<float>& Samples() { return samples_; }
  const std::vector<float>& Samples() const { return samples_; }

  // Adds to the sample at `index`; outside a plain signal it is dropped, a loop wraps it.
  void Add(int64_t index, float value) {
    const auto size = static_cast<int64_t>(samples_.size());
    if (loop_) {
      index %= size;
      if (index < 0) index += size;
    } else if (index < 0 || index >= size) {
      return;
    }
    samples_[static_cast<size_t>(index)] += value;
  }
  // Adds `other` scaled by `gain`, sample for sample (both the same length).
  void Mix(const Signal& other, float gain);
  void Scale(float gain);
  float Peak() const;
  double Rms() const;
  // Cuts the end where it has fallen below `threshold` (linear) for good, leaving a short fade.
  void TrimSilence(float threshold, double fadeSeconds);
  // Cuts the signal to at most `seconds`, fading out over the last `fadeSeconds`.
  void CutTo(double seconds, double fadeSeconds);

  // The clip the game plays: 16-bit mono, rounded and held within full scale.
  std::shared_ptr<engine::AudioClip> ToClip(std::string name) const;

 private:
  int rate_;
  bool loop_;
  std::vector<float> samples_;
};

}  // namespace soundgen

/*
 * Mixes, scales, measures, shortens and converts a buffer of float samples. TrimSilence only finds
 * where the sound ends and leaves the cut and the fade to CutTo. Samples may go past full scale in
 * between, as ToClip is where they are clamped.
 */
#include "soundgen/Signal.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

void Signal::Mix(const Signal& other, float gain) {
  const size_t n = std::min(samples_.size(), other.samples_.size());
  for (size_t i = 0; i < n; ++i) samples_[i] += other.samples_[i] * gain;
}

void Signal::Scale(float gain) {
  for (float& s : samples_) s *= gain;
}

float Signal::Peak() const {
  float peak = 0;
  for (float s : samples_) peak = std::max(peak, std::fabs(s));
  return peak;
}

double Signal::Rms() const {
  if (samples_.empty()) return 0;
  double sum = 0;
  for (float s : samples_) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(samples_.size()));
}

void Signal::TrimSilence(float threshold, double fadeSeconds) {
  size_t end = samples_.size();
  while (end > 0 && std::fabs(samples_[end - 1]) < threshold) --end;
  // Keeps a fade's length past the last loud sample, if there is that much, so the fade falls on
  // the quiet tail.
  const auto fade = static_cast<size_t>(fadeSeconds * rate_);
  CutTo(static_cast<double>(std::min(samples_.size(), end + fade)) / rate_, fadeSeconds);
}

void Signal::CutTo(double seconds, double fadeSeconds) {
  const auto end = std::min(samples_.size(), static_cast<size_t>(std::llround(seconds * rate_)));
  // At least one sample stays, even when the whole signal is cut away.
  samples_.resize(std::max<size_t>(end, 1));
  // The last moments fade to nothing, so the clip never stops on a step.
  const auto fade = std::min(samples_.size(), static_cast<size_t>(fadeSeconds * rate_));
  for (size_t i = samples_.size() - fade; i < samples_.size(); ++i) {
    // A fade of 3 samples multiplies by 0.5625, 0.25 and 0.0625.
    const double left = static_cast<double>(samples_.size() - i) / static_cast<double>(fade + 1);
    samples_[i] *= static_cast<float>(left * left);
  }
}

std::shared_ptr<engine::AudioClip> Signal::ToClip(std::string name) const {
  std::vector<int16_t> pcm(samples_.size());
  for (size_t i = 0; i < samples_.size(); ++i) {
    // Clamped before the conversion because larger values would not fit 16 bits; -1 becomes
    // -32767.
    const double v = std::clamp(static_cast<double>(samples_[i]), -1.0, 1.0) * 32767.0;
    pcm[i] = static_cast<int16_t>(std::lround(v));
  }
  return std::make_shared<engine::AudioClip>(std::move(name), 1, rate_, std::move(pcm));
}

}  // namespace soundgen

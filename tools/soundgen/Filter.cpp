/*
 * Filters one sample at a time, with coefficients from Set and two state values carried between
 * calls to Process. Set leaves that state alone, so the cutoff can move during a sound. Until Set
 * is called the coefficients are zero, and low-pass and band-pass give silence.
 */
#include "soundgen/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

std::optional<Filter::Mode> Filter::ParseMode(std::string_view name) {
  if (name == "none") return Mode::None;
  if (name == "lowpass") return Mode::LowPass;
  if (name == "highpass") return Mode::HighPass;
  if (name == "bandpass") return Mode::BandPass;
  return std::nullopt;
}

void Filter::Set(double cutoffHz, double q) {
  // The tangent below grows without bound towards half the sample rate, so the cutoff stops at
  // 0.45 of it.
  const double fc = std::clamp(cutoffHz, 10.0, rate_ * 0.45);
  const double g = std::tan(std::numbers::pi * fc / rate_);
  k_ = 1.0 / std::max(0.3, q);
  a1_ = 1.0 / (1.0 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

float Filter::Process(float x) {
  if (mode_ == Mode::None) return x;
  const double v3 = x - ic2_;
  const double v1 = a1_ * ic1_ + a2_ * v3;
  const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  switch (mode_) {
    case Mode::LowPass:
      return static_cast<float>(v2);
    case Mode::HighPass:
      return static_cast<float>(x - k_ * v1 - v2);
    case Mode::BandPass:
      return static_cast<float>(k_ * v1);  // unity gain at the centre, whatever the width
    case Mode::None:
      break;
  }
  return x;
}

}  // namespace soundgen

/*
 * Produces one sample of a waveform per call, from a phase counted in cycles from 0 up to 1. For
 * the tonal waves, Next reads the shape at the current phase and then moves the phase on by hz
 * over the rate, so it must be called once for each sample, in order. Square and saw smooth their
 * jumps with Blep, while noise and crackle carry a random value from call to call.
 */
#include "soundgen/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "soundgen/FastMath.h"

namespace soundgen {

namespace {
constexpr double kTau = 2.0 * std::numbers::pi;

// Keeps the top 24 bits, which a float holds exactly, and maps 0 to 16777215 onto -1 to 1.
float White() {
  return static_cast<float>(engine::Random::NextU32() >> 8) / 8388607.5f - 1.0f;
}
}  // namespace

std::optional<Wave> ParseWave(std::string_view name) {
  if (name == "sine") return Wave::Sine;
  if (name == "triangle") return Wave::Triangle;
  if (name == "square" || name == "pulse") return Wave::Square;
  if (name == "saw") return Wave::Saw;
  if (name == "noise") return Wave::Noise;
  if (name == "crackle") return Wave::Crackle;
  if (name == "fm") return Wave::Fm;
  return std::nullopt;
}

Oscillator::Oscillator(Wave wave, double rate, double phase) : wave_(wave), rate_(rate), phase_(phase) {}

// Climbs from 0 to 1 just before the wrap and from -1 back to 0 just after it. Saw subtracts this,
// so both sides of its jump meet at 0.
double Oscillator::Blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

float Oscillator::Next(double hz, double duty, double fmRatio, double fmIndex) {
  // Staying below half a cycle keeps Blep's two ranges apart and lets one subtraction wrap the
  // phase.
  const double dt = std::min(0.49, std::max(0.0, hz) / rate_);
  double out = 0;
  switch (wave_) {
    case Wave::Sine:
      out = FastMath::Sine(phase_);
      break;
    case Wave::Triangle:
      out = 4.0 * std::fabs(phase_ - 0.5) - 1.0;
      break;
    case Wave::Square: {
      const double width = std::clamp(duty, 0.02, 0.98);
      out = phase_ < width ? 1.0 : -1.0;
      out += Blep(phase_, dt);
      double falling = phase_ - width;
      if (falling < 0) falling += 1.0;
      out -= Blep(falling, dt);
      // A narrow pulse carries a DC offset; taking it out keeps the mix centred.
      out -= 2.0 * width - 1.0;
      break;
    }
    case Wave::Saw:
      out = 2.0 * phase_ - 1.0 - Blep(phase_, dt);
      break;
    case Wave::Noise:
      if (hz <= 0) return White();
      // A held value of 0 forces the first draw; later draws come as a cycle completes.
      if (phase_ + dt >= 1.0 || held_ == 0) held_ = White();
      out = held_;
      break;
    case Wave::Crackle: {
      pop_ *= 0.93f;
      if (engine::Random::Value() < hz / rate_) pop_ = White() * 1.4f;
      out = pop_ * 0.6 + pop_ * White() * 0.4;
      phase_ = 0;
      return static_cast<float>(out);
    }
    case Wave::Fm: {
      // Dividing by kTau turns the index from radians into the cycles phase_ counts.
      out = FastMath::Sine(phase_ + fmIndex / kTau * FastMath::Sine(modPhase_));
      modPhase_ += dt * fmRatio;
      modPhase_ -= std::floor(modPhase_);
      break;
    }
  }
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return static_cast<float>(out);
}

}  // namespace soundgen

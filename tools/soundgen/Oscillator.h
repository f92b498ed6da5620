#pragma once

#include <optional>
#include <string_view>

namespace soundgen {

enum class Wave { Sine, Triangle, Square, Saw, Noise, Crackle, Fm };

std::optional<Wave> ParseWave(std::string_view name);

// One sound source. Square and saw are band-limited (polyBLEP), so high notes do not alias into
// whistles at low sample rates. Noise comes from the engine's random generator: white, or held at
// `hz` draws a second for the grainy, pitched noise of old sound chips. Crackle is random pops,
// `hz` of them a second. FM is a sine carrier with a sine modulator at `fmRatio` times its pitch.
class Oscillator {
 public:
  Oscillator(Wave wave, double rate, double phase = 0);

  // The next sample at `hz`; `duty` is a square's pulse width (0.5 is square).
  float Next(double hz, double duty = 0.5, double fmRatio = 1, double fmIndex = 0);

 private:
  static double Blep(double t, double dt);

  Wave wave_;
  double rate_;
  double phase_;
  double modPhase_ = 0;
  float held_ = 0;
  float pop_ = 0;
};

}  // namespace soundgen

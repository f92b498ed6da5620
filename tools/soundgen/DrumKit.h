#pragma once

#include <optional>
#include <string_view>

#include "soundgen/OptionReader.h"
#include "soundgen/Signal.h"

namespace soundgen {

enum class Drum { Kick, Snare, Clap, Hat, Open, Tom, Crash, Count };
std::optional<Drum> ParseDrum(std::string_view name);

// The drum sounds of a theme, all synthesised: a kick from a falling sine, a snare from a tone and
// filtered noise, hats from six detuned squares (or noise), a clap from bursts, a tom and a crash.
// A chip kit makes them the way an old console did: held noise, a triangle kick, few bits.
struct KitSpec {
  double kickHz = 150, kickEndHz = 48, kickBend = 0.04, kickDecay = 0.32, kickClick = 0.25, kickDrive = 0;
  double snareHz = 190, snareNoise = 0.7, snareDecay = 0.17, snareCut = 3200;
  double clapDecay = 0.16;
  double hatDecay = 0.045, openDecay = 0.3, hatCut = 7000;
  bool metal = true;
  double tomHz = 140;
  double crashDecay = 1.5;
  bool chip = false;
  int crush = 0;
  double gain[static_cast<int>(Drum::Count)] = {1.0, 0.8, 0.6, 0.3, 0.3, 0.7, 0.3};

  static KitSpec Read(OptionReader& options);
};

class DrumKit {
 public:
  // Adds one hit at `start` seconds with loudness `velocity` (and pitch `tune` times the kit's).
  static void Render(const KitSpec& kit, Drum drum, double start, double velocity, double tune, Signal& out);
};

}  // namespace soundgen

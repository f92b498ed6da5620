#pragma once

#include "soundgen/EffectBook.h"
#include "soundgen/Signal.h"

namespace soundgen {

// Plays a sound effect recipe into a clip-length signal.
class EffectSynth {
 public:
  // The same recipe always gives the same samples: the random generator is seeded from the clip's name.
  static Signal Render(const EffectRecipe& recipe);
  // Gain that brings `signal` to the recipe's peak and level (see EffectRecipe).
  static double LoudnessGain(const Signal& signal, double peakDb, double levelDb);
};

}  // namespace soundgen

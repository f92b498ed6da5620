#pragma once

#include <cstdint>

namespace engine {

// The one random generator of the program (xoshiro128**): every draw and shuffle of the game
// goes through it, so seeding it reproduces a whole run.
class Random {
 public:
  static void Seed(uint32_t seed);
  // Integer in [min, max); returns min when the range is empty.
  static int Range(int min, int max);
  // Float in [min, max].
  static float Range(float min, float max);
  // Float in [0, 1].
  static float Value();
  static uint32_t NextU32();

 private:
  static uint32_t state_[4];
};

}  // namespace engine

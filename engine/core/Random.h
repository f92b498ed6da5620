#pragma once

#include <cstdint>

namespace engine {

// One stream of random numbers (xoshiro128**).
class RandomStream {
 public:
  explicit RandomStream(uint32_t seed) { Seed(seed); }
  // A stream from its raw state (not all zero).
  RandomStream(uint32_t a, uint32_t b, uint32_t c, uint32_t d) : state_{a, b, c, d} {}
  void Seed(uint32_t seed);
  // Integer in [min, max); returns min when the range is empty.
  int Range(int min, int max);
  // Float in [min, max].
  float Range(float min, float max);
  // Float in [0, 1].
  float Value();
  uint32_t NextU32();

 private:
  uint32_t state_[4] = {};
};

// The program's random generator. The game's rules draw from its main stream (the statics), so
// seeding it reproduces a whole run; what is only shown or heard (a sound's pitch, a shake, a bird)
// draws from a stream of its own, so whether anyone watches never changes what the rules draw.
class Random {
 public:
  static void Seed(uint32_t seed) { rules_.Seed(seed); }
  static int Range(int min, int max) { return rules_.Range(min, max); }
  static float Range(float min, float max) { return rules_.Range(min, max); }
  static float Value() { return rules_.Value(); }
  static uint32_t NextU32() { return rules_.NextU32(); }
  static RandomStream& Presentation() { return presentation_; }

 private:
  static RandomStream rules_;
  static RandomStream presentation_;
};

}  // namespace engine

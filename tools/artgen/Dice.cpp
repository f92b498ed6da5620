/*
 * Seeds the engine's shared generator from a hashed name; a Dice holds no state itself, so
 * constructing another restarts the sequence for both.
 */
#include "artgen/Dice.h"

#include "engine/core/Random.h"

namespace artgen {

Dice::Dice(std::string_view seed) {
  engine::Random::Seed(Hash(seed));
}

uint32_t Dice::Hash(std::string_view text) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

int Dice::Range(int min, int max) const {
  return engine::Random::Range(min, max);
}

bool Dice::Chance(int percent) const {
  // Rolls 0 to 99, so 0 percent never succeeds and 100 always does.
  return engine::Random::Range(0, 100) < percent;
}

}  // namespace artgen

#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace artgen {

// The painters' dice. Each sprite seeds the engine's one random generator from its own name, so a
// sprite looks the same on every run and a new name gets a look of its own.
class Dice {
 public:
  explicit Dice(std::string_view seed);

  static uint32_t Hash(std::string_view text);

  int Range(int min, int max) const;  // [min, max)
  bool Chance(int percent) const;
  template <typename T>
  T Pick(std::initializer_list<T> options) const {
    return options.begin()[Range(0, static_cast<int>(options.size()))];
  }
  template <typename T>
  const T& Pick(const std::vector<T>& options) const {
    return options[static_cast<size_t>(Range(0, static_cast<int>(options.size())))];
  }
};

}  // namespace artgen

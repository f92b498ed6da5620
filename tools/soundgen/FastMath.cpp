/*
 * Looks sines up in a table built once, on first use, and shared by later calls.
 */
#include "soundgen/FastMath.h"

#include <array>
#include <numbers>

namespace soundgen {

namespace {
// The table holds one entry more than this, so a position between 4095 and 4096 has an upper
// neighbour.
constexpr size_t kSize = 4096;

const std::array<double, kSize + 1>& Table() {
  static const std::array<double, kSize + 1> table = [] {
    std::array<double, kSize + 1> t{};
    for (size_t i = 0; i <= kSize; ++i)
      t[i] = std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / kSize);
    return t;
  }();
  return table;
}
}  // namespace

double FastMath::Sine(double cycles) {
  static const std::array<double, kSize + 1>& table = Table();
  // Subtracting the floor also wraps negative phases: -0.25 becomes 0.75.
  double position = (cycles - std::floor(cycles)) * kSize;
  const auto index = static_cast<size_t>(position);
  position -= static_cast<double>(index);
  return table[index] + (table[index + 1] - table[index]) * position;
}

}  // namespace soundgen

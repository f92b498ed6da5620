#pragma once

#include <optional>
#include <string_view>

namespace soundgen {

// Numbers as the data writes them, read the same whatever the locale.
class Number {
 public:
  static std::optional<double> Parse(std::string_view text);
  static std::optional<int> ParseInt(std::string_view text);
  // Decibels ("-6dB" or "-6") as a linear gain.
  static double DbToGain(double db);
  static double GainToDb(double gain);
};

}  // namespace soundgen

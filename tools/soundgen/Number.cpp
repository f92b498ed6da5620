/*
 * Converts text to numbers strictly, giving no value on failure, and converts between decibels and
 * linear gain.
 */
#include "soundgen/Number.h"

#include <charconv>
#include <cmath>

namespace soundgen {

std::optional<double> Number::Parse(std::string_view text) {
  // The from_chars call does not accept a leading plus, so it is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used, so "12px" fails, and "inf", which from_chars reads, is refused
  // here.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> Number::ParseInt(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

double Number::DbToGain(double db) {
  return std::pow(10.0, db / 20.0);
}

double Number::GainToDb(double gain) {
  // Zero and negative gains have no logarithm and give -200 dB.
  return gain > 0 ? 20.0 * std::log10(gain) : -200.0;
}

}  // namespace soundgen

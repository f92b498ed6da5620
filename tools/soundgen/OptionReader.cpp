/*
 * Reads the settings of one entry by key, with a fallback for those left out and a range check
 * where one applies. Every read goes through Take, which records the key, and Finish compares
 * those records with what the entry holds. Callers therefore have to ask for all their settings
 * before calling Finish.
 */
#include "soundgen/OptionReader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "soundgen/Number.h"
#include "soundgen/Pitch.h"

namespace soundgen {

// The key is recorded even when the entry lacks it. The pointer leads into the entry's own
// options, and null means the setting was left out.
const std::string* OptionReader::Take(std::string_view key) {
  used_.insert(std::string(key));
  const auto it = entry_.options.find(key);
  return it == entry_.options.end() ? nullptr : &it->second;
}

void OptionReader::Fail(std::string_view message) {
  engine::Log::Error(entry_.origin, ":", entry_.line, ": ", message);
  ok_ = false;
}

double OptionReader::Number(std::string_view key, double fallback, double min, double max) {
  const std::string* text = Take(key);
  if (!text) return fallback;
  // The namespace is spelled out because the method's own name hides the Number class here.
  const auto value = soundgen::Number::Parse(*text);
  if (!value || *value < min || *value > max) {
    Fail(engine::Log::Concat(key, "=", *text, " is not a number from ", min, " to ", max));
    // A bad value yields the fallback, so the caller can go on and find further errors; the
    // failure shows only in the result of Finish.
    return fallback;
  }
  return *value;
}

int OptionReader::Integer(std::string_view key, int fallback, int min, int max) {
  const std::string* text = Take(key);
  if (!text) return fallback;
  const auto value = soundgen::Number::ParseInt(*text);
  if (!value || *value < min || *value > max) {
    Fail(engine::Log::Concat(key, "=", *text, " is not a whole number from ", min, " to ", max));
    return fallback;
  }
  return *value;
}

Span OptionReader::NumberSpan(std::string_view key, Span fallback, double min, double max) {
  const std::string* text = Take(key);
  if (!text) return fallback;
  const size_t arrow = text->find('>');
  // Without an arrow the position is npos and substr takes the whole text, so "440" gives 440 at
  // both ends, while "800>200" gives 800 and 200.
  const auto from = soundgen::Number::Parse(std::string_view(*text).substr(0, arrow));
  const auto to =
      arrow == std::string::npos ? from : soundgen::Number::Parse(std::string_view(*text).substr(arrow + 1));
  // The smaller and larger ends are checked, not the first and last, because a span may fall as
  // well as rise.
  if (!from || !to || std::min(*from, *to) < min || std::max(*from, *to) > max) {
    Fail(engine::Log::Concat(key, "=", *text, " is not a number (or from>to) within ", min, " to ", max));
    return fallback;
  }
  return {*from, *to};
}

// Works like NumberSpan but takes notes as well as Hz, so "A4>220" mixes both, and it sets no
// range of its own.
Span OptionReader::FrequencySpan(std::string_view key, Span fallback) {
  const std::string* text = Take(key);
  if (!text) return fallback;
  const size_t arrow = text->find('>');
  const auto from = Pitch::ParseFrequency(std::string_view(*text).substr(0, arrow));
  const auto to =
      arrow == std::string::npos ? from : Pitch::ParseFrequency(std::string_view(*text).substr(arrow + 1));
  if (!from || !to) {
    Fail(std::string(key) + "=" + *text + " is not a frequency (Hz or a note such as A4, from>to to sweep)");
    return fallback;
  }
  return {*from, *to};
}

std::string OptionReader::Text(std::string_view key, std::string_view fallback) {
  const std::string* text = Take(key);
  return text ? *text : std::string(fallback);
}

bool OptionReader::Finish() {
  // A misspelt key was never asked for, so it turns up here instead of being silently ignored.
  for (const auto& [key, value] : entry_.options)
    if (!used_.count(key)) Fail("unknown setting " + key + "=" + value);
  return ok_;
}

}  // namespace soundgen

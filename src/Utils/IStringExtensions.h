#pragma once

#include <string>
#include <string_view>

class IStringExtensions {
 public:
  // Each space-separated word: first letter upper case, the rest lower case. Runs of spaces stay.
  static std::string TitleCase(std::string_view text);
  // Every ASCII letter upper case ("Pyromancer" -> "PYROMANCER", a class's key).
  static std::string ToUpper(std::string_view text);
};

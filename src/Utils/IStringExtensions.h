#pragma once

#include <string>
#include <string_view>

class IStringExtensions {
 public:
  // Each space-separated word: first letter upper case, the rest lower case. Runs of spaces stay.
  static std::string TitleCase(std::string_view text);
};

#pragma once

#include <string>
#include <string_view>

// Text helpers. Casing changes only the ASCII letters: every other character is kept as it is, so
// UTF-8 text passes through whole.
class Utils {
 public:
  // The first character upper case, the rest lower case.
  static std::string Capitalize(std::string_view before);
  // Removes every rich-text tag: "<", one or more characters other than ">", then ">".
  static std::string StripTags(std::string_view before);
};

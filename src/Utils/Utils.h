#pragma once

#include <string>
#include <string_view>

// Text helpers. Casing follows the rules of a language (German "ß", accented letters; Chinese and
// Japanese have no case and pass through whole); without one named, the current language's.
class Utils {
 public:
  // The first character in title case, the rest lower case.
  static std::string Capitalize(std::string_view before);
  static std::string Capitalize(std::string_view before, std::string_view locale);
  // Removes every rich-text tag: "<", one or more characters other than ">", then ">".
  static std::string StripTags(std::string_view before);
  // The current language's code ("en" before a language service exists).
  static std::string CurrentLocale();
};

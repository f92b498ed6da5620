#pragma once

#include <string>
#include <string_view>

// Text helpers. Casing follows the rules of the language named (German "ß", accented letters;
// Chinese and Japanese have no case and pass through whole); LanguageManager::CurrentLocale names
// the current one. They read no language service, so records can case their keys with them.
class Utils {
 public:
  // The first character in title case, the rest lower case.
  static std::string Capitalize(std::string_view before, std::string_view locale);
  // Removes every rich-text tag: "<", one or more characters other than ">", then ">".
  static std::string StripTags(std::string_view before);
};

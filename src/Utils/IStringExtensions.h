#pragma once

#include <string>
#include <string_view>

class IStringExtensions {
 public:
  // Each space-separated word: first letter upper case, the rest lower case. Runs of spaces stay.
  // Casing by `locale`'s rules (LanguageManager::CurrentLocale for the current language's).
  static std::string TitleCase(std::string_view text, std::string_view locale);
  // Every ASCII letter upper case ("Pyromancer" -> "PYROMANCER", a class's key). Keys are the
  // same in every language, so this one ignores the language on purpose.
  static std::string ToUpper(std::string_view text);
};

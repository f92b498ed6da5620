#pragma once

#include <string>
#include <unordered_map>

// One language column of the language files: its locale code and its texts by key.
struct LanguageGroup {
  std::string locale;
  std::unordered_map<std::string, std::string> values;
};

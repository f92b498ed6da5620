/*
 * Works on text byte by byte: one helper recases ASCII letters, the other copies the text while
 * jumping over bracketed tags.
 */
#include "Utils/Utils.h"

namespace {
char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

std::string Utils::Capitalize(std::string_view before) {
  std::string result(before);
  for (std::size_t i = 0; i < result.size(); ++i) result[i] = i == 0 ? Upper(result[i]) : Lower(result[i]);
  return result;
}

std::string Utils::StripTags(std::string_view before) {
  std::string result;
  result.reserve(before.size());
  std::size_t i = 0;
  while (i < before.size()) {
    if (before[i] == '<') {
      const std::size_t close = before.find('>', i + 1);
      // A tag needs at least one character between the brackets.
      if (close != std::string_view::npos && close > i + 1) {
        i = close + 1;
        continue;
      }
    }
    // Also reached for a "<" that opens no tag, so "a < b" and "<>" come out whole, while "a<b>c"
    // becomes "ac".
    result += before[i++];
  }
  return result;
}

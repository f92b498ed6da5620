/*
 * Title-cases text by splitting it at spaces and handing each piece to Utils::Capitalize, and
 * upper-cases keys letter by letter.
 */
#include "Utils/IStringExtensions.h"

#include "Utils/Utils.h"

std::string IStringExtensions::TitleCase(std::string_view text, std::string_view locale) {
  std::string result;
  result.reserve(text.size());
  std::size_t start = 0;
  while (true) {
    const std::size_t space = text.find(' ', start);
    const std::string_view piece =
        text.substr(start, space == std::string_view::npos ? text.npos : space - start);
    result += Utils::Capitalize(piece, locale);
    // The last piece has no space after it, so "a b" gets one space back and not two.
    if (space == std::string_view::npos) break;
    result += ' ';
    start = space + 1;
  }
  return result;
}

std::string IStringExtensions::ToUpper(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return result;
}

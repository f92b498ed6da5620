#include "Utils/Utils.h"

#include <unicode/locid.h>
#include <unicode/stringoptions.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace {
// The language files name their columns by the game's own codes; casing needs the language's.
icu::Locale CasingLocale(std::string_view code) {
  if (code == "cn") return icu::Locale("zh");
  if (code == "jp") return icu::Locale("ja");
  if (code == "pr") return icu::Locale("pt");
  return icu::Locale(std::string(code).c_str());
}
}  // namespace

std::string Utils::Capitalize(std::string_view before, std::string_view locale) {
  if (before.empty()) return {};
  // The first code point (a malformed byte counts as one) is title-cased on its own: "ß" becomes
  // "Ss", not "SS".
  int32_t firstEnd = 0;
  U8_FWD_1(reinterpret_cast<const uint8_t*>(before.data()), firstEnd, static_cast<int32_t>(before.size()));
  const icu::Locale language = CasingLocale(locale);
  icu::UnicodeString first = icu::UnicodeString::fromUTF8(icu::StringPiece(before.data(), firstEnd));
  icu::UnicodeString rest = icu::UnicodeString::fromUTF8(
      icu::StringPiece(before.data() + firstEnd, static_cast<int32_t>(before.size()) - firstEnd));
  first.toTitle(nullptr, language, U_TITLECASE_NO_LOWERCASE | U_TITLECASE_NO_BREAK_ADJUSTMENT);
  rest.toLower(language);
  std::string result;
  first.toUTF8String(result);
  rest.toUTF8String(result);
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

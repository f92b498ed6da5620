/*
 * Splits marked-up UTF-8 into code points and runs of equal style. Parse walks the source once: at
 * a "<" it offers the text up to the next ">" to ApplyTag, which either accepts the tag and
 * updates the current style or refuses it, and what is refused goes through DecodeUtf8 and Append
 * as plain text. Opening tags for colour, font and size save the values they replace on stacks,
 * and closing tags restore them; bold and italic are counted instead. Parse clears all of this
 * first, so one object can be reused.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

// Counted between the brackets; a longer stretch up to the next ">" is plain text.
constexpr size_t kMaxTagLength = 64;

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Strips one pair of matching quotes; with unequal or missing quotes the value is just trimmed.
std::string_view Unquote(std::string_view value) {
  value = Trim(value);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct NamedColor {
  const char* name;
  Color color;
};
constexpr NamedColor kNamedColors[] = {
    {"black", {0, 0, 0, 1}},           {"white", {1, 1, 1, 1}},         {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},        {"lime", {0, 1, 0, 1}},          {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 0.92f, 0.016f, 1}}, {"orange", {1, 0.647f, 0, 1}},   {"purple", {0.5f, 0, 0.5f, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},   {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
};

bool ParseColor(std::string_view value, Color& out) {
  value = Unquote(value);
  if (value.size() == 4 && value.front() == '#') {
    // The short form "#rgb" stands for "#rrggbb".
    const int r = HexDigit(value[1]), g = HexDigit(value[2]), b = HexDigit(value[3]);
    if (r < 0 || g < 0 || b < 0) return false;
    // Times 17 doubles a hex digit: 8 becomes 136, which is 0x88.
    out = {static_cast<float>(r * 17) / 255.0f, static_cast<float>(g * 17) / 255.0f,
           static_cast<float>(b * 17) / 255.0f, 1};
    return true;
  }
  if (!value.empty() && value.front() == '#') {
    char buffer[16];
    if (value.size() >= sizeof buffer) return false;
    std::memcpy(buffer, value.data(), value.size());
    buffer[value.size()] = '\0';
    return Color::FromHex(buffer, out);
  }
  for (const NamedColor& named : kNamedColors) {
    if (EqualsIgnoreCase(value, named.name)) {
      out = named.color;
      return true;
    }
  }
  return false;
}

// "12", "12.5" or "150%".
bool ParseSize(std::string_view value, float& size, bool& percent) {
  value = Unquote(value);
  percent = !value.empty() && value.back() == '%';
  if (percent) value.remove_suffix(1);
  if (value.empty() || value.size() >= 16) return false;
  char buffer[16];
  std::memcpy(buffer, value.data(), value.size());
  buffer[value.size()] = '\0';
  char* end = nullptr;
  size = std::strtof(buffer, &end);
  // The whole text must be a number: "12px" stops strtof early and is refused, as are zero and
  // negative sizes.
  return end == buffer + value.size() && size > 0;
}

}  // namespace

// Needs `at` inside the text, and moves it by at least one byte, so Parse's loop ends. A bad lead,
// a cut-off sequence or a wrong continuation byte skips a single byte, and decoding resumes at the
// one after it.
char32_t RichText::DecodeUtf8(std::string_view text, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  int length = 0;
  char32_t code = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07;
  } else {
    ++at;
    return 0xFFFD;
  }
  if (at + static_cast<size_t>(length) > text.size()) {
    ++at;
    return 0xFFFD;
  }
  for (int i = 1; i < length; ++i) {
    const unsigned char next = byte(at + static_cast<size_t>(i));
    if ((next & 0xC0) != 0x80) {
      ++at;
      return 0xFFFD;
    }
    // Each continuation byte adds six bits: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    code = code << 6 | (next & 0x3F);
  }
  // Overlong forms, surrogates and values past Unicode are not characters.
  static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
  at += static_cast<size_t>(length);
  // The sequence is complete here, so all its bytes are consumed for one U+FFFD: C0 80 decodes to
  // 0, below the two-byte minimum of 0x80.
  if (code < kMinimum[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0xFFFD;
  return code;
}

void RichText::Parse(std::string_view source, bool tags) {
  chars.clear();
  runs.clear();
  fonts.clear();
  colors_.clear();
  fontStack_.clear();
  sizes_.clear();
  bold_ = italic_ = 0;
  Style style;
  size_t at = 0;
  while (at < source.size()) {
    if (tags && source[at] == '<') {
      const size_t close = source.find('>', at + 1);
      if (close != std::string_view::npos && close - at - 1 <= kMaxTagLength) {
        const std::string_view tag = source.substr(at + 1, close - at - 1);
        // A second "<" inside means the first one was plain text: in "a < b" followed by a bold
        // tag, the first "<" is kept and the tag still works.
        if (tag.find('<') == std::string_view::npos && ApplyTag(tag, style)) {
          at = close + 1;
          continue;
        }
      }
    }
    Append(DecodeUtf8(source, at), style);
  }
}

void RichText::Append(char32_t c, const Style& style) {
  const uint32_t index = static_cast<uint32_t>(chars.size());
  chars.push_back(c);
  // Extending the last run while the style is unchanged keeps the runs gapless and in order; a tag
  // pair with nothing inside leaves no run.
  if (!runs.empty() && runs.back().style == style) {
    runs.back().end = index + 1;
  } else {
    runs.push_back({index, index + 1, style});
  }
}

// Returns true when the tag is understood and must vanish from the text. Values are checked before
// the style or a stack is touched, so a refused tag changes nothing.
bool RichText::ApplyTag(std::string_view tag, Style& style) {
  tag = Trim(tag);
  if (!tag.empty() && tag.front() == '/') {
    const std::string_view name = Trim(tag.substr(1));
    if (EqualsIgnoreCase(name, "color")) {
      // A stray closing tag is swallowed with no effect.
      if (!colors_.empty()) {
        style.color = colors_.back().first;
        style.hasColor = colors_.back().second;
        colors_.pop_back();
      }
    } else if (EqualsIgnoreCase(name, "alpha")) {
      style.alpha = 1;
    } else if (EqualsIgnoreCase(name, "font")) {
      if (!fontStack_.empty()) {
        style.font = fontStack_.back();
        fontStack_.pop_back();
      }
    } else if (EqualsIgnoreCase(name, "size")) {
      if (!sizes_.empty()) {
        style.size = sizes_.back().first;
        style.sizeScale = sizes_.back().second;
        sizes_.pop_back();
      }
    } else if (EqualsIgnoreCase(name, "b")) {
      // Nested bold ends with the outermost closing tag, when the count is back at 0.
      if (bold_ > 0) style.bold = --bold_ > 0;
    } else if (EqualsIgnoreCase(name, "i")) {
      if (italic_ > 0) style.italic = --italic_ > 0;
    } else {
      return false;
    }
    return true;
  }

  const size_t equals = tag.find('=');
  const std::string_view name = Trim(tag.substr(0, equals));
  const std::string_view value =
      equals == std::string_view::npos ? std::string_view{} : tag.substr(equals + 1);
  const bool hasValue = equals != std::string_view::npos;
  if (!hasValue) {
    if (EqualsIgnoreCase(name, "b")) {
      ++bold_;
      style.bold = true;
      return true;
    }
    if (EqualsIgnoreCase(name, "i")) {
      ++italic_;
      style.italic = true;
      return true;
    }
    return false;
  }
  if (EqualsIgnoreCase(name, "color")) {
    Color color;
    if (!ParseColor(value, color)) return false;
    colors_.emplace_back(style.color, style.hasColor);
    style.color = color;
    style.hasColor = true;
    return true;
  }
  if (EqualsIgnoreCase(name, "alpha")) {
    const std::string_view hex = Unquote(value);
    if (hex.size() != 3 || hex[0] != '#' || HexDigit(hex[1]) < 0 || HexDigit(hex[2]) < 0) return false;
    // "#80" gives 128 / 255, about 0.5. Nothing is stacked: the closing tag goes back to 1, not to
    // an earlier alpha.
    style.alpha = static_cast<float>(HexDigit(hex[1]) * 16 + HexDigit(hex[2])) / 255.0f;
    return true;
  }
  if (EqualsIgnoreCase(name, "font")) {
    const std::string_view fontName = Unquote(value);
    if (fontName.empty()) return false;
    int index = -1;
    // A name used before keeps its index, so runs in the same font compare equal in Style.
    for (size_t i = 0; i < fonts.size(); ++i) {
      if (fonts[i] == fontName) index = static_cast<int>(i);
    }
    if (index < 0) {
      fonts.emplace_back(fontName);
      index = static_cast<int>(fonts.size()) - 1;
    }
    fontStack_.push_back(style.font);
    style.font = index;
    return true;
  }
  if (EqualsIgnoreCase(name, "size")) {
    float size = 0;
    bool percent = false;
    if (!ParseSize(value, size, percent)) return false;
    sizes_.emplace_back(style.size, style.sizeScale);
    if (percent) {
      // Percentages nest by multiplying: 150% inside 50% gives 0.75. An absolute size starts again
      // from scale 1.
      style.sizeScale *= size / 100.0f;
    } else {
      style.size = size;
      style.sizeScale = 1;
    }
    return true;
  }
  return false;
}

}  // namespace engine

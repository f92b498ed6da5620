/*
 * Breaks rich text into lines and appends the positioned glyphs. Layout first strips colour tags
 * and turns the text into measured items, then walks the items, remembers the last allowed break
 * and emits a line when the next glyph would pass the wrap width. items_ and colors_ are members
 * reused by each Layout call, so one object cannot serve two calls at once.
 */
#include "engine/render/GlyphWrap.h"

#include <string>

#include "engine/render/FontProvider.h"

namespace engine {

namespace {

// Small kana are listed with the punctuation because they too should not begin a line.
bool IsClosingPunctuation(char32_t c) {
  switch (c) {
    case U'、':
    case U'。':
    case U'，':
    case U'．':
    case U'！':
    case U'？':
    case U'：':
    case U'；':
    case U'」':
    case U'』':
    case U'）':
    case U'】':
    case U'〉':
    case U'》':
    case U'ー':
    case U'…':
    case U'ぁ':
    case U'ぃ':
    case U'ぅ':
    case U'ぇ':
    case U'ぉ':
    case U'っ':
    case U'ゃ':
    case U'ゅ':
    case U'ょ':
    case U'ァ':
    case U'ィ':
    case U'ゥ':
    case U'ェ':
    case U'ォ':
    case U'ッ':
    case U'ャ':
    case U'ュ':
    case U'ョ':
    case U',':
    case U'.':
    case U'!':
    case U'?':
    case U':':
    case U';':
    case U')':
      return true;
    default:
      return false;
  }
}

}  // namespace

// `at` must be inside the text. Each continuation byte adds six bits: E2 80 A6 goes 0x2, 0x80,
// 0x2026. A byte that does not continue the sequence is left unread, so decoding resumes with it.
char32_t GlyphWrap::DecodeUtf8(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t c = 0;
  if ((lead & 0xe0) == 0xc0) {
    extra = 1, c = lead & 0x1f;
  } else if ((lead & 0xf0) == 0xe0) {
    extra = 2, c = lead & 0x0f;
  } else if ((lead & 0xf8) == 0xf0) {
    extra = 3, c = lead & 0x07;
  } else {
    return 0xfffd;
  }
  for (int i = 0; i < extra; ++i) {
    if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xc0) != 0x80) return 0xfffd;
    c = c << 6 | (static_cast<unsigned char>(text[at++]) & 0x3f);
  }
  return c;
}

bool GlyphWrap::IsCjk(char32_t c) {
  return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xac00 && c <= 0xd7af) || (c >= 0xf900 && c <= 0xfaff) ||
         (c >= 0xff00 && c <= 0xffef) || (c >= 0x20000 && c <= 0x2fa1f);
}

float GlyphWrap::GetLineHeight(const Style& style) const {
  return fonts_.GetLineHeight(style.font, style.size);
}

int GlyphWrap::Layout(std::string_view text, const Style& style, std::vector<GlyphDraw>& out) {
  items_.clear();
  colors_.clear();
  Color color = style.color;
  for (size_t at = 0; at < text.size();) {
    if (text[at] == '<') {
      // Colour tags; anything else in angle brackets is shown as it is.
      if (text.substr(at, 8) == "</color>") {
        // The stack holds the colours to return to; a closing tag too many falls back to the
        // style's colour.
        color = colors_.empty() ? style.color : colors_.back();
        if (!colors_.empty()) colors_.pop_back();
        at += 8;
        continue;
      }
      const size_t close = text.find('>', at);
      if (text.substr(at, 7) == "<color=" && close != std::string_view::npos) {
        const std::string value(text.substr(at + 7, close - at - 7));
        Color parsed;
        if (Color::FromHex(value.c_str(), parsed)) {
          colors_.push_back(color);
          // The tag's alpha is scaled by the style's, so a half-transparent text stays so inside a
          // tag.
          color = parsed.WithAlpha(parsed.a * style.color.a);
          at = close + 1;
          continue;
        }
      }
    }
    const char32_t c = DecodeUtf8(text, at);
    const int font = c == '\n' ? style.font : fonts_.ResolveGlyph(style.font, c);
    const int used = font < 0 ? style.font : font;
    const float advance = c == '\n' ? 0 : fonts_.GetAdvance(used, c, style.size);
    items_.push_back({c, used, advance, color});
  }

  const float ascent = fonts_.GetAscent(style.font, style.size);
  const float lineHeight = fonts_.GetLineHeight(style.font, style.size);
  int lines = 0;
  auto emit = [&](size_t begin, size_t end) {
    // Spaces at the end of a line take no room.
    size_t last = end;
    while (last > begin && items_[last - 1].codepoint == ' ') --last;
    float width = 0;
    for (size_t i = begin; i < last; ++i) width += items_[i].advance;
    float x = style.width < 1e8f ? (style.width - width) * style.align : -width * style.align;
    const float y = -ascent - static_cast<float>(lines) * lineHeight;
    for (size_t i = begin; i < last; ++i) {
      const Item& item = items_[i];
      if (item.codepoint != ' ') out.push_back({item.font, item.codepoint, style.size, {x, y}, item.color});
      x += item.advance;
    }
    ++lines;
  };
  auto canBreakBefore = [&](size_t i) {
    const char32_t previous = items_[i - 1].codepoint, current = items_[i].codepoint;
    if (current == ' ' || IsClosingPunctuation(current)) return false;
    return previous == ' ' || IsCjk(current) || IsCjk(previous);
  };

  size_t lineStart = 0;
  size_t lastBreak = 0;  // 0: none in this line
  float x = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    if (item.codepoint == '\n') {
      emit(lineStart, i);
      lineStart = i + 1, lastBreak = 0, x = 0;
      continue;
    }
    if (i > lineStart && canBreakBefore(i)) lastBreak = i;
    // Spaces may hang over the edge, and the first glyph of a line is placed even if it is too
    // wide, so a line holds at least one item and the text moves forward.
    if (item.codepoint != ' ' && i > lineStart && x + item.advance > style.width) {
      // With glyphs 4 wide and a width of 16, "ab cd" overflows at d: the line ends before c, and
      // x restarts at 4 for c before d is added. A word with no break in its line is cut at the
      // current glyph.
      const size_t next = lastBreak > lineStart ? lastBreak : i;
      emit(lineStart, next);
      lineStart = next, lastBreak = 0, x = 0;
      for (size_t k = lineStart; k < i; ++k) x += items_[k].advance;
    }
    x += item.advance;
  }
  // Empty text still counts as one line, and a final new line opens an empty one, so "a" and a new
  // line give 2.
  if (lineStart < items_.size() || lines == 0 || items_.back().codepoint == '\n')
    emit(lineStart, items_.size());
  return lines;
}

}  // namespace engine

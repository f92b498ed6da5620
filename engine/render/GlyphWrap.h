#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class FontProvider;

// One glyph to draw: the pen on the baseline, in the text's local space (canvas units, y up).
struct GlyphDraw {
  int font = 0;
  char32_t codepoint = 0;
  float size = 8;  // em size in local units
  Vec2 pen;
  Color color;
};

// A small rich-text line breaker for the renderer's own texts (overlays, the demo, tests): colour
// tags ("<color=#e40058>" ... "</color>"), new lines, word wrap at spaces and between CJK
// characters (never before closing punctuation). Lines start at the top-left corner (0, 0) and run
// downwards.
class GlyphWrap {
 public:
  explicit GlyphWrap(FontProvider& fonts) : fonts_(fonts) {}

  struct Style {
    int font = 0;
    float size = 8;
    float width = 1e9f;  // wrap width
    float align = 0;     // 0 left, 0.5 centred, 1 right
    Color color;
  };
  // Appends the glyphs of `richText` to `out`; the number of lines.
  int Layout(std::string_view richText, const Style& style, std::vector<GlyphDraw>& out);
  float GetLineHeight(const Style& style) const;

  // The next code point of UTF-8 text at `at` (advanced past it); U+FFFD for a bad sequence.
  static char32_t DecodeUtf8(std::string_view text, size_t& at);
  static bool IsCjk(char32_t c);

 private:
  struct Item {
    char32_t codepoint;
    int font;
    float advance;
    Color color;
  };
  FontProvider& fonts_;
  std::vector<Item> items_;
  std::vector<Color> colors_;
};

}  // namespace engine

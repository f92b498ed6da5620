#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class FontProvider;
class RichText;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// What happens to lines below the bottom of the rect.
enum class TextOverflow { Overflow, Truncate };

// Glyphs placed by the font metrics, in the label's local space (y up). The renderer draws each
// glyph at exactly its position, so a text breaks into the same lines on screen and headless.
//
// Colour contract for renderers: a glyph shows GetGlyphColor(glyph, command.color), where the
// command colour is the label's colour and tint with the canvas groups' alpha. Tagged glyphs keep
// their own colour; untagged ones take the command's. Alpha always multiplies.
class TextLayout {
 public:
  struct Glyph {
    char32_t codepoint = 0;
    int font = -1;   // resolved, fallbacks included
    float size = 0;  // canvas units
    Vec2 position;   // pen position on the baseline (left edge of the advance)
    float advance = 0;
    Color color;  // own colour when `ownColor`, else white; alpha from tags
    bool ownColor = false;
    bool bold = false;
    bool italic = false;
    uint16_t line = 0;
  };
  struct Line {
    uint32_t firstGlyph = 0;
    uint32_t glyphCount = 0;
    float width = 0;  // without trailing spaces
    float height = 0;
    float baseline = 0;  // y in local space
  };
  struct Settings {
    Rect rect;     // the label's local rect; its width is the wrap width
    int font = 0;  // the label's own font
    float size = 14;
    float lineSpacing = 1;  // times the font's line height
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
  };

  // Lays out `text`. Breaks at spaces, between CJK characters (not before closing punctuation or
  // after opening brackets) and at "\n"; a word wider than the line breaks between letters.
  void Build(const RichText& text, FontProvider& fonts, const Settings& settings);
  // Moves the laid-out glyphs into `rect`, which must have the width of the rect they were built
  // for (the line breaks stay as they are).
  void Relocate(const Rect& rect);
  void Clear();

  const std::vector<Glyph>& GetGlyphs() const { return glyphs_; }
  const std::vector<Line>& GetLines() const { return lines_; }
  int GetLineCount() const { return static_cast<int>(lines_.size()); }
  Vec2 GetSize() const { return size_; }
  const Rect& GetRect() const { return rect_; }
  // The widest line when nothing wraps, and the height of every wrapped line, truncated or not.
  float GetUnwrappedWidth() const { return unwrappedWidth_; }
  float GetFullHeight() const { return fullHeight_; }

  static Color GetGlyphColor(const Glyph& glyph, Color drawColor) {
    const Color base = glyph.ownColor ? glyph.color : drawColor;
    return {base.r, base.g, base.b, glyph.color.a * drawColor.a};
  }
  // Han, kana, Hangul, CJK punctuation and full-width forms: a line may break on either side.
  static bool IsCjk(char32_t c);

 private:
  struct Item {
    char32_t c;
    int font;
    float size;
    float advance;
    float lineHeight;
    float ascent;
    uint32_t run;
  };
  struct Range {
    uint32_t begin, end;
  };
  float BlockTop(const Rect& rect) const;
  void BreakLines(float limit);

  std::vector<Glyph> glyphs_;
  std::vector<Line> lines_;
  Vec2 size_;
  Rect rect_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float unwrappedWidth_ = 0;
  float fullHeight_ = 0;
  // Scratch, kept between builds for its capacity.
  std::vector<Item> items_;
  std::vector<Range> ranges_;
  std::vector<int> runFonts_;
};

}  // namespace engine

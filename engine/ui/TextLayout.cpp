/*
 * Turns parsed rich text into positioned lines and glyphs. Build flattens the runs into one item
 * per character with its font, size and metrics, has BreakLines cut the items into index ranges,
 * measures each range as a line and drops the truncated ones. Placing comes last, because vertical
 * alignment needs the height of the lines that remain. Relocate later shifts the result without
 * measuring again, relying on the rect, alignment and size that Build stored.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/FontProvider.h"
#include "engine/ui/RichText.h"

namespace engine {

namespace {

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000;  // the ideographic space breaks like a space
}

bool IsInvisible(char32_t c) {
  // These get no glyph, but Build still adds their advance to the pen.
  return IsSpace(c) || c == U'\n' || c == U'\r' || c == 0x200B;
}

// Characters that must not begin a line.
bool IsNoStart(char32_t c) {
  static constexpr char32_t kList[] = {
      U')',   U']',   U'}',   U',',   U'.',   U'!',   U'?',   U':',   U';',   0x3001, 0x3002, 0xFF0C, 0xFF0E,
      0x30FB, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF01, 0xFF09, 0xFF3D, 0xFF5D, 0x300D, 0x300F, 0x3011, 0x3015, 0x3009,
      0x300B, 0x30FC, 0x3005, 0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087, 0x30A1,
      0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x2026, 0x00BB,
  };
  return std::find(std::begin(kList), std::end(kList), c) != std::end(kList);
}

// Characters that must not end a line.
bool IsNoEnd(char32_t c) {
  static constexpr char32_t kList[] = {U'(',   U'[',   U'{',   0xFF08, 0xFF3B, 0xFF5B, 0x300C,
                                       0x300E, 0x3010, 0x3014, 0x3008, 0x300A, 0x00AB};
  return std::find(std::begin(kList), std::end(kList), c) != std::end(kList);
}

bool CanBreakBetween(char32_t before, char32_t after) {
  // One CJK neighbour is enough: a Latin letter beside a Han character may part from it, two Latin
  // letters may not.
  if (!TextLayout::IsCjk(before) && !TextLayout::IsCjk(after)) return false;
  return !IsNoStart(after) && !IsNoEnd(before);
}

}  // namespace

bool TextLayout::IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||  // radicals, CJK punctuation, kana, Han
         (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
         (c >= 0x20000 && c <= 0x3FFFF);  // Han extensions
}

void TextLayout::Clear() {
  glyphs_.clear();
  lines_.clear();
  size_ = {};
  unwrappedWidth_ = fullHeight_ = 0;
}

void TextLayout::Build(const RichText& text, FontProvider& fonts, const Settings& settings) {
  Clear();
  rect_ = settings.rect;
  alignment_ = settings.alignment;
  const float baseSize = settings.size > 0 ? settings.size : 1;

  runFonts_.clear();
  // Styles refer to fonts by index into this list, so an unknown name must still add an entry to
  // keep the indices aligned.
  for (const std::string& name : text.fonts) {
    int id = fonts.FindFont(name);
    if (id < 0) {
      Log::Warning("Cannot find font ", name, " for a text; it keeps its own font");
      id = settings.font;
    }
    runFonts_.push_back(id);
  }

  items_.clear();
  for (uint32_t r = 0; r < text.runs.size(); ++r) {
    const RichText::Run& run = text.runs[r];
    const RichText::Style& style = run.style;
    const int runFont = style.font >= 0 ? runFonts_[static_cast<size_t>(style.font)] : settings.font;
    // A run's own size replaces the label's, and the scale applies to either: base 14 with scale
    // 1.5 gives 21, a run size of 20 gives 30.
    const float size = (style.size > 0 ? style.size : baseSize) * style.sizeScale;
    for (uint32_t i = run.begin; i < run.end; ++i) {
      const char32_t c = text.chars[i];
      int font = fonts.ResolveGlyph(runFont, c);
      if (font < 0) font = runFont;  // the renderer shows its missing-glyph box
      const float advance = c == U'\n' || c == U'\r' ? 0 : fonts.GetAdvance(font, c, size);
      items_.push_back(
          {c, font, size, advance, fonts.GetLineHeight(font, size), fonts.GetAscent(font, size), r});
    }
  }

  // The width nothing wraps at: the widest stretch between explicit breaks, trailing spaces left out.
  {
    // With advances of 10, "ab  " reaches x = 40 but trimmed = 20, so the trailing spaces do not
    // count.
    float x = 0, trimmed = 0;
    for (const Item& item : items_) {
      if (item.c == U'\n') {
        unwrappedWidth_ = std::max(unwrappedWidth_, trimmed);
        x = trimmed = 0;
        continue;
      }
      x += item.advance;
      if (!IsSpace(item.c)) trimmed = x;
    }
    // The last stretch has no "\n" to close it.
    unwrappedWidth_ = std::max(unwrappedWidth_, trimmed);
  }

  // Without wrapping the limit is infinite, so only "\n" ends a line. A negative width counts as
  // 0, which puts each visible character on its own line.
  BreakLines(settings.wrap ? std::max(0.0f, settings.rect.size.x) : std::numeric_limits<float>::infinity());

  // Line metrics; an empty line is as high as the label's own font.
  const float emptyHeight = fonts.GetLineHeight(settings.font, baseSize);
  const float emptyAscent = fonts.GetAscent(settings.font, baseSize);
  // Stays at the full count until a line fails to fit, which also marks that nothing has been cut
  // yet.
  size_t keep = ranges_.size();
  float height = 0;
  lines_.reserve(ranges_.size());
  for (size_t l = 0; l < ranges_.size(); ++l) {
    const Range range = ranges_[l];
    float lineHeight = 0, ascent = 0, width = 0, x = 0;
    for (uint32_t i = range.begin; i < range.end; ++i) {
      const Item& item = items_[i];
      lineHeight = std::max(lineHeight, item.lineHeight);
      ascent = std::max(ascent, item.ascent);
      x += item.advance;
      if (!IsSpace(item.c)) width = x;
    }
    // "a\n\nb" gives the ranges 0-1, 2-2 and 3-4; the middle one has no items to take a height
    // from.
    if (range.begin == range.end) lineHeight = emptyHeight, ascent = emptyAscent;
    Line line;
    line.width = width;
    line.height = lineHeight * settings.lineSpacing;
    line.baseline = ascent;  // distance below the line's top for now
    if (settings.overflow == TextOverflow::Truncate && keep == ranges_.size() &&
        height + line.height > settings.rect.size.y + 1e-3f) {
      keep = l;
    }
    height += line.height;
    lines_.push_back(line);
  }
  // Taken before the cut, so the preferred height still covers the truncated lines.
  fullHeight_ = height;
  lines_.resize(keep);
  height = 0;
  for (const Line& line : lines_) height += line.height;

  float widest = 0;
  for (const Line& line : lines_) widest = std::max(widest, line.width);
  size_ = {widest, height};

  // Place the lines in the rect, then the glyphs along them.
  const Rect& rect = settings.rect;
  // Relies on the order of TextAnchor, three columns to a row: MiddleCenter is 4, so column 1 and
  // row 1.
  const int column = static_cast<int>(settings.alignment) % 3;
  float top = BlockTop(rect);
  for (size_t l = 0; l < lines_.size(); ++l) {
    Line& line = lines_[l];
    const Range range = ranges_[l];
    float x = rect.min.x;
    if (column == 1) x += (rect.size.x - line.width) * 0.5f;
    if (column == 2) x += rect.size.x - line.width;
    // The stored ascent becomes a y coordinate here: top 100, ascent 12 and height 20 put the
    // baseline at 88 and the next line's top at 80.
    line.baseline = top - line.baseline;
    top -= line.height;
    line.firstGlyph = static_cast<uint32_t>(glyphs_.size());
    for (uint32_t i = range.begin; i < range.end; ++i) {
      const Item& item = items_[i];
      if (!IsInvisible(item.c)) {
        const RichText::Style& style = text.runs[item.run].style;
        Glyph glyph;
        glyph.codepoint = item.c;
        glyph.font = item.font;
        glyph.size = item.size;
        glyph.position = {x, line.baseline};
        glyph.advance = item.advance;
        glyph.ownColor = style.hasColor;
        glyph.color = style.hasColor ? style.color : Color::White();
        glyph.color.a *= style.alpha;
        glyph.bold = style.bold;
        glyph.italic = style.italic;
        glyph.line = static_cast<uint16_t>(std::min<size_t>(l, 0xFFFF));
        glyphs_.push_back(glyph);
      }
      x += item.advance;
    }
    line.glyphCount = static_cast<uint32_t>(glyphs_.size()) - line.firstGlyph;
  }
}

void TextLayout::BreakLines(float limit) {
  ranges_.clear();
  const uint32_t count = static_cast<uint32_t>(items_.size());
  uint32_t start = 0;
  uint32_t breakAt = 0;  // where the next line would begin if this one broke now; 0: nowhere yet
  float x = 0;
  for (uint32_t i = 0; i < count; ++i) {
    const Item& item = items_[i];
    if (item.c == U'\n') {
      ranges_.push_back({start, i});
      start = i + 1;
      breakAt = 0;
      x = 0;
      continue;
    }
    if (IsSpace(item.c)) {
      // Spaces hang past the edge; the next line begins after them.
      x += item.advance;
      breakAt = i + 1;
      continue;
    }
    if (i > start && CanBreakBetween(items_[i - 1].c, item.c)) breakAt = i;
    // With limit 50 and advances of 10, "aaa bbbb" overflows at its second b; the line ends after
    // the space and the first b is carried over. The loop runs again if the carried part is still
    // too wide, and then splits right before item i. Requiring i > start leaves at least one item
    // on a line, so it ends even at limit 0.
    while (i > start && x + item.advance > limit + 1e-4f) {
      const uint32_t next = breakAt > start ? breakAt : i;
      ranges_.push_back({start, next});
      start = next;
      breakAt = 0;
      x = 0;
      // Measures again what moved from the old line to the new one.
      for (uint32_t j = start; j < i; ++j) x += items_[j].advance;
    }
    x += item.advance;
  }
  ranges_.push_back({start, count});
  // An empty text has no lines; a text ending in "\n" has an empty last line.
  if (count == 0) ranges_.clear();
}

float TextLayout::BlockTop(const Rect& rect) const {
  // Since y points up, a block is placed by its top edge. This reads alignment_ and size_, so
  // Build must set both first.
  const int row = static_cast<int>(alignment_) / 3;
  if (row == 0) return rect.max().y;
  if (row == 1) return rect.center().y + size_.y * 0.5f;
  return rect.min.y + size_.y;
}

void TextLayout::Relocate(const Rect& rect) {
  // Must be worked out before rect_ is replaced. For middle rows, a rect growing from 100 to 140
  // with the same min raises the block by 20; for lower rows it stays put.
  const Vec2 offset{rect.min.x - rect_.min.x, BlockTop(rect) - BlockTop(rect_)};
  rect_ = rect;
  if (offset == Vec2{}) return;
  for (Glyph& glyph : glyphs_) glyph.position += offset;
  for (Line& line : lines_) line.baseline += offset.y;
}

}  // namespace engine

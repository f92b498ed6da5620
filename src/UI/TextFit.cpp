/*
 * Searches for the largest type size at which a label fits without a word being cut. Fit lowers
 * the size step by step, first on one line and then wrapped, and asks Fits after each change. Fits
 * checks the layout's height and widths, then compares line ends with BreaksAfter. That comparison
 * relies on glyphCount leaving out gaps and tags just as BreaksAfter does.
 */
#include "UI/TextFit.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace {

constexpr float kStep = 0.25f;
constexpr float kSlack = 0.01f;  // rounding of the layout's sums

bool IsGap(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x3000 || c == 0x200B;
}

// For each shown character of `text` (tags left out when rich), whether a line may end after it
// without cutting a word: before a gap, after a hyphen or slash, or beside a CJK character.
std::vector<bool> BreaksAfter(const std::string& text, bool rich) {
  std::vector<char32_t> shown;
  std::vector<bool> gapAfter;
  for (size_t at = 0; at < text.size();) {
    if (rich && text[at] == '<') {
      const size_t close = text.find('>', at);
      // A '<' that is never closed falls through and counts as a shown character.
      if (close != std::string::npos) {
        at = close + 1;
        continue;
      }
    }
    const auto lead = static_cast<unsigned char>(text[at]);
    // The first byte of a UTF-8 character tells its length: 0xE4 starts three bytes, and 0x7F >> 3
    // = 0x0F keeps its four payload bits.
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length && at + i < text.size(); ++i)
      code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    at += length;
    if (IsGap(code)) {
      // A gap marks the character before it and is not stored; one at the very start has nothing
      // to mark.
      if (!gapAfter.empty()) gapAfter.back() = true;
      continue;
    }
    shown.push_back(code);
    gapAfter.push_back(false);
  }
  std::vector<bool> breaks(shown.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    const bool cjk = engine::TextLayout::IsCjk(shown[i]) ||
                     (i + 1 < shown.size() && engine::TextLayout::IsCjk(shown[i + 1]));
    breaks[i] = gapAfter[i] || cjk || shown[i] == U'-' || shown[i] == U'/';
  }
  return breaks;
}

}  // namespace

bool TextFit::Fits(const engine::Text& label) {
  return Fits(label, label.GetNode().GetSize());
}

bool TextFit::Fits(const engine::Text& label, engine::Vec2 box) {
  const engine::TextLayout& layout = label.GetLayout();
  if (layout.GetFullHeight() > box.y + kSlack) return false;
  const auto& lines = layout.GetLines();
  const std::vector<bool> breaks = BreaksAfter(label.GetText(), label.GetRichText());
  size_t shown = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].width > box.x + kSlack) return false;
    shown += lines[i].glyphCount;
    // A line that ends inside a word has cut the word in two.
    if (i + 1 < lines.size() && shown > 0 && shown <= breaks.size() && !breaks[shown - 1]) return false;
  }
  return true;
}

bool TextFit::Fit(engine::Text& label, float maxSize, float minSize) {
  if (label.GetText().empty()) return true;
  label.SetWrap(false);
  // From 6 down to 4 this tries up to nine sizes. The slack keeps minSize itself in the range
  // despite rounding.
  for (float size = maxSize; size >= minSize - kSlack; size -= kStep) {
    label.SetFontSize(size);
    if (Fits(label)) return true;
  }
  label.SetWrap(true);
  for (float size = maxSize; size >= minSize - kSlack; size -= kStep) {
    label.SetFontSize(size);
    if (Fits(label)) return true;
  }
  // Settles on exactly minSize, whichever size the loop tried last.
  label.SetFontSize(minSize);
  engine::Log::Warning("The text \"", label.GetText(), "\" does not fit its box at size ", minSize);
  return false;
}

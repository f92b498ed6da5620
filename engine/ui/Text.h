#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// A label: rich text wrapped to the node's width. The text is parsed once per change and laid out
// again only when the text, the width, the font, the size or the spacing change; other changes of
// the rect only move the laid-out glyphs.
class Text : public Graphic {
 public:
  void SetText(std::string_view text);
  const std::string& GetText() const { return text_; }
  // A font name of the font provider; empty: the default font.
  void SetFont(std::string_view font);
  const std::string& GetFont() const { return font_; }
  void SetFontSize(float size);
  float GetFontSize() const { return fontSize_; }
  void SetAlignment(TextAnchor alignment);
  TextAnchor GetAlignment() const { return alignment_; }
  void SetLineSpacing(float spacing);
  float GetLineSpacing() const { return lineSpacing_; }
  void SetWrap(bool wrap);
  bool GetWrap() const { return wrap_; }
  void SetOverflow(TextOverflow overflow);
  TextOverflow GetOverflow() const { return overflow_; }
  // Off: tags are shown as written.
  void SetRichText(bool richText);
  bool GetRichText() const { return richText_; }

  // The layout for the node's current rect, brought up to date first.
  const TextLayout& GetLayout() const;
  int GetLineCount() const { return GetLayout().GetLineCount(); }
  // The width of the widest line when nothing wraps, and the height of all wrapped lines.
  float GetPreferredWidth() const { return GetLayout().GetUnwrappedWidth(); }
  float GetPreferredHeight() const { return GetLayout().GetFullHeight(); }
  // How often the text has been laid out from scratch (for tests and profiling).
  int GetLayoutCount() const { return layoutCount_; }

  void AddDrawCommands(DrawList& list, const Affine2& world, const Rect& rect, float alpha) override;

 private:
  const TextLayout& LayoutFor(const Rect& rect) const;

  std::string text_;
  std::string font_;
  float fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1;
  bool wrap_ = true;
  TextOverflow overflow_ = TextOverflow::Overflow;
  bool richText_ = true;

  mutable RichText parsed_;
  mutable TextLayout layout_;
  mutable bool parseDirty_ = true;
  mutable bool layoutDirty_ = true;
  mutable int fontGeneration_ = -1;
  mutable int layoutCount_ = 0;
};

}  // namespace engine

/*
 * Holds a label's settings and turns them into glyphs only when the layout is asked for. The
 * setters store a changed value and raise dirty flags; a new text or rich-text switch also calls
 * for a new parse. LayoutFor then does the least that suffices: parse and build, build alone, or
 * shift the glyphs already placed. The draw path hands in the rect of its walk while GetLayout
 * takes the node's own, and both share one cached layout.
 */
#include "engine/ui/Text.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UIContext.h"

namespace engine {

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  parseDirty_ = layoutDirty_ = true;
}

void Text::SetFont(std::string_view font) {
  if (font == font_) return;
  font_ = font;
  layoutDirty_ = true;
}

void Text::SetFontSize(float size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  layoutDirty_ = true;
}

void Text::SetAlignment(TextAnchor alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  layoutDirty_ = true;
}

void Text::SetLineSpacing(float spacing) {
  if (spacing == lineSpacing_) return;
  lineSpacing_ = spacing;
  layoutDirty_ = true;
}

void Text::SetWrap(bool wrap) {
  if (wrap == wrap_) return;
  wrap_ = wrap;
  layoutDirty_ = true;
}

void Text::SetOverflow(TextOverflow overflow) {
  if (overflow == overflow_) return;
  overflow_ = overflow;
  layoutDirty_ = true;
}

void Text::SetRichText(bool richText) {
  if (richText == richText_) return;
  richText_ = richText;
  parseDirty_ = layoutDirty_ = true;
}

const TextLayout& Text::GetLayout() const {
  return LayoutFor(GetNode().GetLocalRect());
}

const TextLayout& Text::LayoutFor(const Rect& rect) const {
  UIContext& context = GetContext();
  // The stored generation starts at -1 and the context's at 0, so the two differ until the first
  // build.
  if (fontGeneration_ != context.GetFontGeneration()) layoutDirty_ = true;
  const Rect& built = layout_.GetRect();
  if (!layoutDirty_ && rect.size.x != built.size.x) layoutDirty_ = true;
  // Height decides which lines are kept only when truncating; otherwise it can at most shift the
  // block.
  if (!layoutDirty_ && overflow_ == TextOverflow::Truncate && rect.size.y != built.size.y)
    layoutDirty_ = true;
  if (layoutDirty_) {
    if (parseDirty_) {
      parsed_.Parse(text_, richText_);
      parseDirty_ = false;
    }
    FontProvider& fonts = context.GetFontProvider();
    int font = context.GetDefaultFont();
    if (!font_.empty()) {
      const int found = fonts.FindFont(font_);
      if (found >= 0) {
        font = found;
      } else {
        Log::Warning("Cannot find font ", font_, " for the text of ", GetNode().name,
                     "; it uses the default font");
      }
    }
    TextLayout::Settings settings;
    settings.rect = rect;
    settings.font = font;
    settings.size = fontSize_;
    settings.lineSpacing = lineSpacing_;
    settings.alignment = alignment_;
    settings.wrap = wrap_;
    settings.overflow = overflow_;
    layout_.Build(parsed_, fonts, settings);
    layoutDirty_ = false;
    fontGeneration_ = context.GetFontGeneration();
    ++layoutCount_;
  } else if (!(rect.min == built.min) || rect.size.y != built.size.y) {
    // Reached only with an unchanged width, as Relocate requires.
    layout_.Relocate(rect);
  }
  return layout_;
}

void Text::AddDrawCommands(DrawList& list, const Affine2& world, const Rect& rect, float alpha) {
  if (text_.empty()) return;
  const TextLayout& layout = LayoutFor(rect);
  if (layout.GetGlyphs().empty()) return;
  DrawCommand& command = list.Add(DrawCommand::Kind::Text);
  command.transform = world;
  command.rect = rect;
  command.color = GetDrawColor(alpha);
  // The command points at this component's own layout, so the list must be used before the text is
  // laid out again or destroyed.
  command.text = &layout;
}

}  // namespace engine

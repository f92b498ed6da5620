#pragma once

#include <string_view>

namespace engine {

// Glyph metrics in canvas units, the same ones the renderer draws with, so a text wraps into the
// same lines headless and on screen.
class FontProvider {
 public:
  virtual ~FontProvider() = default;
  // -1 when there is no font of that name.
  virtual int FindFont(std::string_view name) = 0;
  // A font that has the glyph: `font` itself, else a fallback (CJK), else -1.
  virtual int ResolveGlyph(int font, char32_t codepoint) = 0;
  virtual float GetAdvance(int font, char32_t codepoint, float size) = 0;
  virtual float GetLineHeight(int font, float size) = 0;
  virtual float GetAscent(int font, float size) = 0;
};

}  // namespace engine

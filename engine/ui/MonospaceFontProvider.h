#pragma once

#include <string>
#include <vector>

#include "engine/render/FontProvider.h"

namespace engine {

// Metrics without font files, for tests and headless runs: every glyph advances half the font
// size, CJK glyphs the whole size; a line is one font size high with the baseline at 0.8 of it.
class MonospaceFontProvider : public FontProvider {
 public:
  // With `anyName` every font name is found (and given an id of its own on first use), so game
  // code that switches fonts by name runs headless without complaint.
  explicit MonospaceFontProvider(bool anyName = true);

  int AddFont(std::string name);
  int FindFont(std::string_view name) override;
  int ResolveGlyph(int font, char32_t codepoint) override;
  float GetAdvance(int font, char32_t codepoint, float size) override;
  float GetLineHeight(int font, float size) override;
  float GetAscent(int font, float size) override;

 private:
  bool anyName_;
  std::vector<std::string> names_;
};

}  // namespace engine

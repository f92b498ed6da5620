/*
 * Computes text metrics from the font size alone; a font id is an index into the list of names.
 * Names are appended and not removed, so an id stays valid, and id 0 is "default".
 */
#include "engine/ui/MonospaceFontProvider.h"

#include "engine/ui/TextLayout.h"

namespace engine {

MonospaceFontProvider::MonospaceFontProvider(bool anyName) : anyName_(anyName) {
  names_.emplace_back("default");
}

// With `anyName_` set, FindFont has already added a new non-empty name, and that id is returned
// here.
int MonospaceFontProvider::AddFont(std::string name) {
  const int existing = FindFont(name);
  if (existing >= 0) return existing;
  names_.push_back(std::move(name));
  return static_cast<int>(names_.size()) - 1;
}

int MonospaceFontProvider::FindFont(std::string_view name) {
  for (size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return static_cast<int>(i);
  }
  if (!anyName_ || name.empty()) return -1;
  names_.emplace_back(name);
  return static_cast<int>(names_.size()) - 1;
}

int MonospaceFontProvider::ResolveGlyph(int font, char32_t) {
  return font >= 0 && static_cast<size_t>(font) < names_.size() ? font : -1;
}

float MonospaceFontProvider::GetAdvance(int, char32_t codepoint, float size) {
  // Line breaks take up no width.
  if (codepoint == U'\n' || codepoint == U'\r') return 0;
  return TextLayout::IsCjk(codepoint) ? size : size * 0.5f;
}

float MonospaceFontProvider::GetLineHeight(int, float size) {
  return size;
}

float MonospaceFontProvider::GetAscent(int, float size) {
  return size * 0.8f;
}

}  // namespace engine

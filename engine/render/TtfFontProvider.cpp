/*
 * Measures and opens TrueType fonts through SDL_ttf. A font is an index shared by fonts_, files_
 * and faces_, which must grow and shrink together. Each font can have two handles: one at a fixed
 * reference size, whose metrics are scaled to the wanted size, and one for drawing, which is
 * resized on demand. Handles open on first use, and glyph lookups are cached and follow a chain of
 * fallback fonts.
 */
#include "engine/render/TtfFontProvider.h"

#include <SDL2/SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {

TtfFontProvider::TtfFontProvider() {
  // TTF_Init counts its callers and needs no window, so headless runs measure with the same fonts.
  initialised_ = TTF_Init() == 0;
  if (!initialised_) Log::Error("Cannot start the font library: ", TTF_GetError());
}

TtfFontProvider::~TtfFontProvider() {
  for (Font& font : fonts_) {
    if (font.metrics) TTF_CloseFont(font.metrics);
    if (font.raster) TTF_CloseFont(font.raster);
  }
  // Comes after the loop because fonts must be closed while the library is still running, and only
  // balances a TTF_Init that succeeded.
  if (initialised_) TTF_Quit();
}

int TtfFontProvider::AddFont(std::string name, const std::filesystem::path& file, int faceIndex) {
  const int index = RegisterFont(std::move(name), file, faceIndex);
  // RegisterFont has just appended this font, so dropping the last entry of all three lists
  // removes exactly it and leaves the other indices valid.
  if (index >= 0 && !Open(index)) {
    fonts_.pop_back();
    files_.pop_back();
    faces_.pop_back();
    return -1;
  }
  return index;
}

int TtfFontProvider::RegisterFont(std::string name, const std::filesystem::path& file, int faceIndex) {
  // Without the library no font gets an index, so the IsFont checks turn later requests away.
  if (!initialised_) return -1;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    Log::Error("Cannot open font ", file.string(), ": no such file");
    return -1;
  }
  Font font;
  font.name = std::move(name);
  fonts_.push_back(std::move(font));
  files_.push_back(file);
  faces_.push_back(faceIndex);
  return static_cast<int>(fonts_.size()) - 1;
}

// Opens the reference-size handle once. A failure is remembered, so a broken file is tried and
// logged a single time. The index is not checked here; callers must pass a valid one.
bool TtfFontProvider::Open(int font) {
  Font& f = fonts_[static_cast<size_t>(font)];
  if (f.metrics) return true;
  if (f.failed) return false;
  const std::filesystem::path& file = files_[static_cast<size_t>(font)];
  TTF_Font* metrics = TTF_OpenFontIndex(file.c_str(), kReferencePixels, faces_[static_cast<size_t>(font)]);
  if (!metrics) {
    Log::Error("Cannot open font ", file.string(), ": ", TTF_GetError());
    f.failed = true;
    return false;
  }
  // Unhinted outlines give advances that scale linearly with the size.
  TTF_SetFontHinting(metrics, TTF_HINTING_NONE);
  f.metrics = metrics;
  f.ascent = static_cast<float>(TTF_FontAscent(metrics));
  f.lineSkip = static_cast<float>(TTF_FontLineSkip(metrics));
  return true;
}

void TtfFontProvider::SetFallback(int font, int fallback) {
  if (IsFont(font) && (fallback == -1 || IsFont(fallback)))
    fonts_[static_cast<size_t>(font)].fallback = fallback;
}

bool TtfFontProvider::LoadGameFonts(const std::filesystem::path& fontsFolder) {
  const int pixel = AddFont("unifont", fontsFolder / "unifont.otf");
  // The Chinese and Japanese face is large and most players never need it: it opens the first time
  // a text asks for it by name or for a glyph the pixel font lacks.
  const int cjk = RegisterFont("wqy-zenhei", fontsFolder / "wqy-zenhei.ttf");
  // The two fonts fall back on each other, a loop that ResolveGlyph has to bound. If one is
  // missing its index is -1: setting a fallback on it does nothing, and the other font is left
  // without one.
  SetFallback(pixel, cjk);
  SetFallback(cjk, pixel);
  // For the second font this only says that the file exists, as it has not been opened yet.
  return pixel >= 0 && cjk >= 0;
}

int TtfFontProvider::FindFont(std::string_view name) {
  for (size_t i = 0; i < fonts_.size(); ++i) {
    if (fonts_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

bool TtfFontProvider::Provides(int font, char32_t codepoint) {
  // The font goes in the upper 32 bits and the code point in the lower: font 1 with U+0041 gives
  // 0x100000041.
  const uint64_t key = static_cast<uint64_t>(font) << 32 | codepoint;
  auto it = advances_.find(key);
  if (it == advances_.end()) {
    // A negative advance is cached to mean that the font lacks the glyph, so the lookup is not
    // repeated. Zero still counts as provided, as for combining marks.
    float advance = -1;
    if (!Open(font)) return false;
    TTF_Font* ttf = fonts_[static_cast<size_t>(font)].metrics;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, step = 0;
    if (TTF_GlyphIsProvided32(ttf, codepoint) &&
        TTF_GlyphMetrics32(ttf, codepoint, &minx, &maxx, &miny, &maxy, &step) == 0) {
      advance = static_cast<float>(step);
    }
    it = advances_.emplace(key, advance).first;
  }
  return it->second >= 0;
}

int TtfFontProvider::ResolveGlyph(int font, char32_t codepoint) {
  // Follows the fallback chain, stopping when it comes round to a font already tried.
  for (int f = font, tries = 0; IsFont(f) && tries < static_cast<int>(fonts_.size());
       f = fonts_[static_cast<size_t>(f)].fallback, ++tries) {
    // With two fonts that name each other, this tries the first, then the second, and ends at two
    // tries.
    if (Provides(f, codepoint)) return f;
  }
  return -1;
}

float TtfFontProvider::GetAdvance(int font, char32_t codepoint, float size) {
  const float scale = size / static_cast<float>(kReferencePixels);
  const int owner = ResolveGlyph(font, codepoint);
  if (owner < 0) {
    // Drawn as the font's missing-glyph box when there is one; measured as half an em.
    return IsFont(font) ? size * 0.5f : 0;
  }
  // The entry is sure to exist, since ResolveGlyph returns a font only after Provides has cached
  // its advance. With a reference of 64 pixels, an advance of 32 would become 4 at size 8.
  return advances_.at(static_cast<uint64_t>(owner) << 32 | codepoint) * scale;
}

float TtfFontProvider::GetLineHeight(int font, float size) {
  if (!IsFont(font) || !Open(font)) return size;
  return fonts_[static_cast<size_t>(font)].lineSkip * size / static_cast<float>(kReferencePixels);
}

float TtfFontProvider::GetAscent(int font, float size) {
  if (!IsFont(font) || !Open(font)) return size;
  return fonts_[static_cast<size_t>(font)].ascent * size / static_cast<float>(kReferencePixels);
}

// Each font has one drawing handle, owned by this class. Asking for another size resizes that same
// handle, so a pointer kept from an earlier call changes size with it.
TTF_Font* TtfFontProvider::GetRasterFont(int font, int pixelSize) {
  if (!IsFont(font) || pixelSize <= 0 || !Open(font)) return nullptr;
  Font& f = fonts_[static_cast<size_t>(font)];
  if (!f.raster) {
    f.raster = TTF_OpenFontIndex(files_[static_cast<size_t>(font)].c_str(), pixelSize,
                                 faces_[static_cast<size_t>(font)]);
    if (!f.raster) {
      Log::Error("Cannot open font ", files_[static_cast<size_t>(font)].string(), ": ", TTF_GetError());
      return nullptr;
    }
    f.rasterPixels = pixelSize;
  } else if (f.rasterPixels != pixelSize) {
    // rasterPixels is updated only after success, so a failed resize is tried again on the next
    // call.
    if (TTF_SetFontSize(f.raster, pixelSize) != 0) return nullptr;
    f.rasterPixels = pixelSize;
  }
  return f.raster;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/FontProvider.h"

struct _TTF_Font;

namespace engine {

// Font metrics and glyph rasters from font files through SDL_ttf. Metrics are measured once at a
// fixed reference size and scaled to the asked size in canvas units, so a text breaks into the
// same lines whatever the window's size, with or without a window. Renderers rasterise glyphs at
// their output's pixel size through GetRasterFont.
class TtfFontProvider : public FontProvider {
 public:
  static constexpr int kReferencePixels = 128;

  TtfFontProvider();
  ~TtfFontProvider() override;
  TtfFontProvider(const TtfFontProvider&) = delete;
  TtfFontProvider& operator=(const TtfFontProvider&) = delete;

  // Opens `file` (face `faceIndex` of a collection) under `name`; its index, or -1 (logged).
  int AddFont(std::string name, const std::filesystem::path& file, int faceIndex = 0);
  // As AddFont, but the file is opened only when the font is first measured or drawn.
  int RegisterFont(std::string name, const std::filesystem::path& file, int faceIndex = 0);
  bool IsOpen(int font) const { return IsFont(font) && fonts_[static_cast<size_t>(font)].metrics; }
  // Glyphs missing from `font` are looked for in `fallback`, then in its fallbacks.
  void SetFallback(int font, int fallback);
  // The game's fonts from the built resources: "unifont" (font 0, pixel style, Latin and much
  // of CJK) and "wqy-zenhei" (Chinese and Japanese, opened on first use), each the other's
  // fallback. False (logged) when either file is missing.
  bool LoadGameFonts(const std::filesystem::path& fontsFolder);
  size_t GetFontCount() const { return fonts_.size(); }
  const std::string& GetFontName(int font) const { return fonts_[static_cast<size_t>(font)].name; }

  int FindFont(std::string_view name) override;
  int ResolveGlyph(int font, char32_t codepoint) override;
  float GetAdvance(int font, char32_t codepoint, float size) override;
  float GetLineHeight(int font, float size) override;
  float GetAscent(int font, float size) override;

  // The font opened at `pixelSize` pixels per em, for rasterising; null for an unknown font.
  // The handle stays valid until the next call for the same font at another size.
  _TTF_Font* GetRasterFont(int font, int pixelSize);

 private:
  struct Font {
    std::string name;
    _TTF_Font* metrics = nullptr;  // at kReferencePixels
    _TTF_Font* raster = nullptr;
    int rasterPixels = 0;
    int fallback = -1;
    float ascent = 0;  // at kReferencePixels
    float lineSkip = 0;
    bool failed = false;  // opening was tried and logged; not tried again
  };
  bool IsFont(int font) const { return font >= 0 && static_cast<size_t>(font) < fonts_.size(); }
  bool Provides(int font, char32_t codepoint);
  bool Open(int font);

  std::vector<Font> fonts_;
  std::vector<std::filesystem::path> files_;
  std::vector<int> faces_;
  // (font << 32 | codepoint) -> advance at the reference size; < 0 when the font lacks the glyph.
  std::unordered_map<uint64_t, float> advances_;
  bool initialised_ = false;
};

}  // namespace engine

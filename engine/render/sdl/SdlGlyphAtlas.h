#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TtfFontProvider;

// Glyphs rasterised at the output's pixel size, packed into a few large textures so a frame of
// text is drawn from textures made in earlier frames.
class SdlGlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;
  static constexpr int kMaxPages = 8;

  struct Glyph {
    int page = -1;                            // -1: nothing to draw (a space)
    int x = 0, y = 0, width = 0, height = 0;  // in the page
    int left = 0;                             // pixels from the pen to the bitmap's left edge
    int top = 0;                              // pixels from the baseline up to the bitmap's top
  };

  SdlGlyphAtlas(SDL_Renderer& renderer, TtfFontProvider& fonts, int64_t& textureCount);
  ~SdlGlyphAtlas();
  SdlGlyphAtlas(const SdlGlyphAtlas&) = delete;
  SdlGlyphAtlas& operator=(const SdlGlyphAtlas&) = delete;

  // The glyph of `font` at `pixelSize`, rasterised on first use.
  const Glyph& Get(int font, char32_t codepoint, int pixelSize);
  SDL_Texture* GetPage(int page) const { return pages_[static_cast<size_t>(page)]; }
  size_t GetPageCount() const { return pages_.size(); }
  size_t GetGlyphCount() const { return glyphs_.size(); }
  // Bumped when the atlas is emptied; glyphs fetched before are stale.
  uint32_t GetGeneration() const { return generation_; }

 private:
  bool Place(int width, int height, Glyph& glyph);
  void Reset();

  SDL_Renderer& renderer_;
  TtfFontProvider& fonts_;
  int64_t& textureCount_;
  std::vector<SDL_Texture*> pages_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  uint32_t generation_ = 0;
  int usable_ = kPageSize;  // of each page's side
};

}  // namespace engine

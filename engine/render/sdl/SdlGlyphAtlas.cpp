#include "engine/render/sdl/SdlGlyphAtlas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/render/TtfFontProvider.h"

namespace engine {

namespace {
constexpr int kPadding = 1;  // keeps neighbours from bleeding in under rotation
}

SdlGlyphAtlas::SdlGlyphAtlas(SDL_Renderer& renderer, TtfFontProvider& fonts, int64_t& textureCount)
    : renderer_(renderer), fonts_(fonts), textureCount_(textureCount) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  // See SdlSpriteCache: the software renderer's triangles need a spare texel at the far edges.
  usable_ = kPageSize - ((info.flags & SDL_RENDERER_SOFTWARE) != 0 ? 1 : 0);
}

SdlGlyphAtlas::~SdlGlyphAtlas() {
  for (SDL_Texture* page : pages_) SDL_DestroyTexture(page);
}

void SdlGlyphAtlas::Reset() {
  for (SDL_Texture* page : pages_) SDL_DestroyTexture(page);
  pages_.clear();
  glyphs_.clear();
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  ++generation_;
}

bool SdlGlyphAtlas::Place(int width, int height, Glyph& glyph) {
  if (width + kPadding > usable_ || height + kPadding > usable_) return false;
  if (pages_.empty() || shelfX_ + width + kPadding > usable_) {
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (pages_.empty() || shelfY_ + height + kPadding > usable_) {
    if (pages_.size() >= static_cast<size_t>(kMaxPages)) {
      // Text of many sizes and scripts filled every page: start over rather than grow without end.
      Reset();
    }
    SDL_Texture* page = SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                          kPageSize, kPageSize);
    if (!page) {
      Log::Error("Cannot create a glyph texture: ", SDL_GetError());
      return false;
    }
    ++textureCount_;
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(page, SDL_ScaleModeNearest);
    // Static textures start undefined; clear so the padding reads as transparent.
    std::vector<uint32_t> zeros(static_cast<size_t>(kPageSize) * kPageSize, 0);
    SDL_UpdateTexture(page, nullptr, zeros.data(), kPageSize * 4);
    pages_.push_back(page);
    shelfX_ = shelfY_ = shelfHeight_ = 0;
  }
  glyph.page = static_cast<int>(pages_.size()) - 1;
  glyph.x = shelfX_;
  glyph.y = shelfY_;
  glyph.width = width;
  glyph.height = height;
  shelfX_ += width + kPadding;
  shelfHeight_ = std::max(shelfHeight_, height + kPadding);
  return true;
}

const SdlGlyphAtlas::Glyph& SdlGlyphAtlas::Get(int font, char32_t codepoint, int pixelSize) {
  const uint64_t key = static_cast<uint64_t>(font & 0xff) << 56 |
                       static_cast<uint64_t>(pixelSize & 0xffffff) << 32 | codepoint;
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;

  Glyph glyph;
  TTF_Font* ttf = fonts_.GetRasterFont(font, pixelSize);
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (ttf && TTF_GlyphMetrics32(ttf, codepoint, &minx, &maxx, &miny, &maxy, &advance) == 0 && maxx > minx &&
      maxy > miny) {
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(ttf, codepoint, SDL_Color{255, 255, 255, 255});
    SDL_Surface* surface =
        rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (rendered) SDL_FreeSurface(rendered);
    if (surface && Place(surface->w, surface->h, glyph)) {
      const SDL_Rect area{glyph.x, glyph.y, glyph.width, glyph.height};
      SDL_UpdateTexture(pages_[static_cast<size_t>(glyph.page)], &area, surface->pixels, surface->pitch);
      // SDL_ttf puts the pen at x 0, or further right when the glyph reaches left of the pen, and
      // the font's ascent at the top row.
      glyph.left = std::min(0, minx);
      glyph.top = TTF_FontAscent(ttf);
    } else {
      glyph.page = -1;
    }
    if (surface) SDL_FreeSurface(surface);
  }
  return glyphs_.emplace(key, glyph).first->second;
}

}  // namespace engine

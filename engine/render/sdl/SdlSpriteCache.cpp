/*
 * Loads sprite pictures the first time they are asked for and keeps their ARGB pixels and textures
 * until destruction. Get fills an entry; GetGrey builds on it, deriving a second texture from the
 * kept pixels on first use. Both go through MakeTexture, which pads the picture when the renderer
 * is a software one. Each texture kept adds one to a counter passed in by reference.
 */
#include "engine/render/sdl/SdlSpriteCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SpriteRegistry.h"

namespace engine {

SdlSpriteCache::SdlSpriteCache(SDL_Renderer& renderer, SpriteRegistry& sprites, int64_t& textureCount)
    : renderer_(renderer), sprites_(sprites), textureCount_(textureCount) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  pad_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

namespace {
// Strictly above n, so a spare texel remains even when n is a power of two: 20 gives 32, and 16
// gives 32 too.
int PowerOfTwoAbove(int n) {
  int p = 1;
  while (p <= n) p *= 2;
  return p;
}
}  // namespace

SDL_Texture* SdlSpriteCache::MakeTexture(SDL_Surface& pixels, int& width, int& height) {
  if (!pad_) {
    width = pixels.w, height = pixels.h;
    return SDL_CreateTextureFromSurface(&renderer_, &pixels);
  }
  // SDL's software renderer fills triangles without reaching a texture's last texel, and its
  // rectangle copies cut at coordinates that are only exact for power-of-two sizes: the picture
  // goes into the corner of a power-of-two texture with at least one spare column and row.
  width = PowerOfTwoAbove(pixels.w), height = PowerOfTwoAbove(pixels.h);
  SDL_Texture* texture =
      SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) return nullptr;
  std::vector<uint32_t> padded(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  for (int y = 0; y < pixels.h; ++y) {
    // Rows are stepped by pitch, in bytes, because a surface may pad them; the copy is tightly
    // packed.
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels.pixels) + y * pixels.pitch);
    std::copy(row, row + pixels.w, padded.begin() + static_cast<std::ptrdiff_t>(y) * width);
  }
  SDL_UpdateTexture(texture, nullptr, padded.data(), width * 4);
  return texture;
}

SdlSpriteCache::~SdlSpriteCache() {
  for (Entry& e : entries_) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    if (e.grey) SDL_DestroyTexture(e.grey);
    if (e.pixels) SDL_FreeSurface(e.pixels);
  }
}

const SdlSpriteCache::Entry& SdlSpriteCache::Get(int id) {
  static const Entry none;
  if (id < 0 || static_cast<size_t>(id) >= sprites_.GetCount()) return none;
  if (static_cast<size_t>(id) >= entries_.size()) entries_.resize(sprites_.GetCount());
  Entry& e = entries_[static_cast<size_t>(id)];
  if (e.loaded) return e;
  // Set before the work, so a failed load is not tried or logged again; later calls get the entry
  // with a null texture.
  e.loaded = true;
  // The registry logs a missing file once; an unreadable one is logged here, once.
  if (!sprites_.Exists(id)) return e;
  SDL_Surface* loaded = IMG_Load(sprites_.GetPath(id).c_str());
  if (!loaded) {
    Log::Error("Cannot read sprite ", sprites_.GetName(id), ": ", IMG_GetError());
    return e;
  }
  e.pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!e.pixels) {
    Log::Error("Cannot convert sprite ", sprites_.GetName(id), ": ", SDL_GetError());
    return e;
  }
  e.texture = MakeTexture(*e.pixels, e.textureWidth, e.textureHeight);
  if (!e.texture) {
    Log::Error("Cannot create the texture of sprite ", sprites_.GetName(id), ": ", SDL_GetError());
    return e;
  }
  ++textureCount_;
  // Pixel art stays sharp at any scale.
  SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  // The picture's own size, apart from the texture's: a 20x16 picture padded for software sits in
  // a 32x32 texture, and SdlRenderer::TexCoord needs both.
  e.width = e.pixels->w;
  e.height = e.pixels->h;
  return e;
}

SDL_Texture* SdlSpriteCache::GetGrey(int id) {
  const Entry& found = Get(id);
  if (!found.texture) return nullptr;
  // A texture from Get means the id is in range and the pixels are there.
  Entry& e = entries_[static_cast<size_t>(id)];
  if (e.grey) return e.grey;
  SDL_Surface* grey = SDL_DuplicateSurface(e.pixels);
  // Falls back to the coloured texture; grey stays null, so the next call tries again.
  if (!grey) return e.texture;
  SDL_LockSurface(grey);
  for (int y = 0; y < grey->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(grey->pixels) + y * grey->pitch);
    for (int x = 0; x < grey->w; ++x) {
      const uint32_t p = row[x];
      const uint32_t r = p >> 16 & 0xff, g = p >> 8 & 0xff, b = p & 0xff;
      // Rec. 601 luma, in integers.
      const uint32_t l = (r * 299 + g * 587 + b * 114) / 1000;
      // Alpha is kept; pure red (255, 0, 0) becomes 76 in all three channels.
      row[x] = (p & 0xff000000u) | l << 16 | l << 8 | l;
    }
  }
  SDL_UnlockSurface(grey);
  // Dropped, as the duplicate has the same size as the coloured picture.
  int w = 0, h = 0;
  e.grey = MakeTexture(*grey, w, h);
  SDL_FreeSurface(grey);
  if (!e.grey) return e.texture;
  ++textureCount_;
  SDL_SetTextureScaleMode(e.grey, SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(e.grey, SDL_BLENDMODE_BLEND);
  return e.grey;
}

size_t SdlSpriteCache::GetLoadedCount() const {
  size_t count = 0;
  for (const Entry& e : entries_) count += e.texture ? 1 : 0;
  return count;
}

}  // namespace engine

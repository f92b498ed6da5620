/*
 * Gives a frame a CRT look using three textures: the frame itself, a scanline strip and a
 * vignette. Begin hands out the frame texture, building the set first if the viewport's size or
 * scale has changed. The caller draws into it, switches the target back to the output and calls
 * Composite with the same viewport. A failed build turns the filter off for the object's lifetime.
 */
#include "engine/render/sdl/SdlCrtFilter.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kVignetteWidth = 96;
constexpr int kVignetteHeight = 54;
}  // namespace

SdlCrtFilter::SdlCrtFilter(SDL_Renderer& renderer, int64_t& textureCount)
    : renderer_(renderer), textureCount_(textureCount) {}

SdlCrtFilter::~SdlCrtFilter() {
  Release();
}

// Nulls each pointer, so it can run again on a partly built or already released set. This class
// only adds to textureCount_; releasing does not lower it.
void SdlCrtFilter::Release() {
  for (SDL_Texture** t : {&frame_, &scanlines_, &vignette_}) {
    if (*t) SDL_DestroyTexture(*t);
    *t = nullptr;
  }
}

bool SdlCrtFilter::Build(int width, int height, float scale) {
  Release();
  width_ = width, height_ = height, scale_ = scale;
  frame_ = SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  scanlines_ = SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, height);
  vignette_ = SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                kVignetteWidth, kVignetteHeight);
  // All three or none: Composite tests frame_ alone and relies on the overlays existing with it.
  if (!frame_ || !scanlines_ || !vignette_) {
    Log::Error("The screen filter is off: cannot create its textures: ", SDL_GetError());
    Release();
    return false;
  }
  textureCount_ += 3;
  SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);

  // One dark band at the foot of every canvas row; below two pixels a row, every other pixel.
  std::vector<uint32_t> lines(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    bool dark = false;
    if (scale < 2) {
      dark = y % 2 == 1;
    } else {
      // Samples the pixel's centre within its canvas row. At scale 3 the rows give 0.17, 0.5 and
      // 0.83, so each third line is dark.
      const float within = std::fmod((static_cast<float>(y) + 0.5f) / scale, 1.0f);
      dark = within > 0.62f;
    }
    lines[static_cast<size_t>(y)] = dark ? 0x48000000u : 0;
  }
  SDL_UpdateTexture(scanlines_, nullptr, lines.data(), 4);
  SDL_SetTextureBlendMode(scanlines_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(scanlines_, SDL_ScaleModeNearest);

  std::vector<uint32_t> shade(static_cast<size_t>(kVignetteWidth) * kVignetteHeight);
  for (int y = 0; y < kVignetteHeight; ++y) {
    for (int x = 0; x < kVignetteWidth; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / kVignetteWidth * 2 - 1;
      const float dy = (static_cast<float>(y) + 0.5f) / kVignetteHeight * 2 - 1;
      const float d = std::sqrt(dx * dx + dy * dy);
      // Clear up to 0.6 from the centre, then rising with the square: d = 1 at mid-edge gives t =
      // 0.5 and alpha 42.
      const float t = std::clamp((d - 0.6f) / 0.8f, 0.0f, 1.0f);
      const auto alpha = static_cast<uint32_t>(t * t * 170.0f);
      shade[static_cast<size_t>(y * kVignetteWidth + x)] = alpha << 24;
    }
  }
  SDL_UpdateTexture(vignette_, nullptr, shade.data(), kVignetteWidth * 4);
  SDL_SetTextureBlendMode(vignette_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(vignette_, SDL_ScaleModeLinear);
  return true;
}

SDL_Texture* SdlCrtFilter::Begin(const CanvasViewport& viewport) {
  if (failed_) return nullptr;
  // A changed offset alone needs no rebuild, since only Composite uses it.
  if (!frame_ || viewport.width != width_ || viewport.height != height_ || viewport.scale != scale_) {
    if (!SDL_RenderTargetSupported(&renderer_) || !Build(viewport.width, viewport.height, viewport.scale)) {
      failed_ = true;
      return nullptr;
    }
  }
  return frame_;
}

// The colour copies add to what the target already holds, so the area must be black beforehand.
void SdlCrtFilter::Composite(const CanvasViewport& viewport) {
  if (!frame_) return;
  const int x = static_cast<int>(viewport.offset.x), y = static_cast<int>(viewport.offset.y);
  const SDL_Rect area{x, y, width_, height_};
  // At least one pixel, so the split shows at small scales; scale 5 gives 2.
  const int shift = std::max(1, static_cast<int>(std::lround(viewport.scale * 0.4f)));
  // Keeps the shifted red and blue copies from spilling onto the bars.
  SDL_RenderSetClipRect(&renderer_, &area);
  // Green in place, red shifted right, blue left: added up they make the frame, slightly split.
  SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_ADD);
  const struct {
    Uint8 r, g, b;
    int dx;
  } parts[] = {{0, 255, 0, 0}, {255, 0, 0, shift}, {0, 0, 255, -shift}};
  for (const auto& part : parts) {
    SDL_SetTextureColorMod(frame_, part.r, part.g, part.b);
    const SDL_Rect to{x + part.dx, y, width_, height_};
    SDL_RenderCopy(&renderer_, frame_, nullptr, &to);
  }
  SDL_SetTextureColorMod(frame_, 255, 255, 255);
  SDL_RenderCopy(&renderer_, scanlines_, nullptr, &area);
  SDL_RenderCopy(&renderer_, vignette_, nullptr, &area);
  SDL_RenderSetClipRect(&renderer_, nullptr);
}

}  // namespace engine

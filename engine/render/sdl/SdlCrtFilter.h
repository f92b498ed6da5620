#pragma once

#include <cstdint>

#include "engine/render/sdl/CanvasViewport.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// The CRT screen filter: the frame is drawn into a texture of the canvas area's size, then copied
// to the output with its red and blue parts shifted apart (colour bleed), darkened scanlines and a
// soft vignette on top. The overlays are built once per output size; a frame does no pixel work
// on the CPU.
class SdlCrtFilter {
 public:
  SdlCrtFilter(SDL_Renderer& renderer, int64_t& textureCount);
  ~SdlCrtFilter();
  SdlCrtFilter(const SdlCrtFilter&) = delete;
  SdlCrtFilter& operator=(const SdlCrtFilter&) = delete;

  // The texture to draw the frame into, sized for `viewport`; null when the renderer has none.
  SDL_Texture* Begin(const CanvasViewport& viewport);
  // Copies the frame to the current target (the output) at the viewport's place.
  void Composite(const CanvasViewport& viewport);

 private:
  bool Build(int width, int height, float scale);
  void Release();

  SDL_Renderer& renderer_;
  int64_t& textureCount_;
  SDL_Texture* frame_ = nullptr;
  SDL_Texture* scanlines_ = nullptr;
  SDL_Texture* vignette_ = nullptr;
  int width_ = 0, height_ = 0;
  float scale_ = 0;
  bool failed_ = false;
};

}  // namespace engine

/*
 * Draws into a 32-bit surface in memory through SDL's software renderer and writes the result out
 * as a PNG. A failure in the constructor is logged and leaves the renderer null, which SavePng
 * checks first.
 */
#include "engine/render/sdl/SdlOffscreen.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

SdlOffscreen::SdlOffscreen(int width, int height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    Log::Error("Cannot create an off-screen picture of ", width, "x", height, ": ", SDL_GetError());
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) Log::Error("Cannot create the software renderer: ", SDL_GetError());
}

SdlOffscreen::~SdlOffscreen() {
  // The renderer draws into the surface, so it goes first.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool SdlOffscreen::SavePng(const std::filesystem::path& file) const {
  if (!renderer_) return false;
  // SDL batches draw calls; without the flush the surface could still lack the last ones.
  SDL_RenderFlush(renderer_);
  // The frame is opaque; a copy without alpha keeps viewers from showing it see-through.
  SDL_Surface* opaque = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGB24, 0);
  if (!opaque) {
    Log::Error("Cannot convert the picture: ", SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(opaque, file.c_str()) == 0;
  SDL_FreeSurface(opaque);
  if (!ok) Log::Error("Cannot write ", file.string(), ": ", IMG_GetError());
  return ok;
}

}  // namespace engine

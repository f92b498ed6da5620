#pragma once

#include <filesystem>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// A software renderer drawing into a surface in memory: screenshots and headless drawing. It needs
// no display and no window.
class SdlOffscreen {
 public:
  SdlOffscreen(int width, int height);
  ~SdlOffscreen();
  SdlOffscreen(const SdlOffscreen&) = delete;
  SdlOffscreen& operator=(const SdlOffscreen&) = delete;

  bool IsValid() const { return renderer_ != nullptr; }
  SDL_Renderer& GetRenderer() const { return *renderer_; }
  SDL_Surface& GetSurface() const { return *surface_; }
  // The picture as an opaque PNG; false (logged) when it cannot be written.
  bool SavePng(const std::filesystem::path& file) const;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine

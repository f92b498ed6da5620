#pragma once

#include <cstdint>

namespace engine {

// SDL and SDL_image for as long as it lives. `video` brings up the window system and the game
// controllers; without it (headless, screenshots) only software rendering is available, which
// needs no display.
class SdlLibrary {
 public:
  explicit SdlLibrary(bool video);
  ~SdlLibrary();
  SdlLibrary(const SdlLibrary&) = delete;
  SdlLibrary& operator=(const SdlLibrary&) = delete;
  bool IsReady() const { return ready_; }

 private:
  uint32_t subsystems_ = 0;
  bool ready_ = false;
  bool image_ = false;
};

}  // namespace engine

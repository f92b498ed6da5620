#include "engine/render/sdl/SdlLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

SdlLibrary::SdlLibrary(bool video) {
  // Pad buttons by position (the south button is "A" on every pad), as our bindings name them.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  // Touches come as touches; the mouse is not also a finger.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  // The window keeps the desktop's compositor running.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  subsystems_ = video ? SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS : 0;
  if (SDL_InitSubSystem(subsystems_) != 0) {
    Log::Error("Cannot start SDL: ", SDL_GetError());
    subsystems_ = 0;
    return;
  }
  image_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  if (!image_) Log::Error("Cannot start the PNG reader: ", IMG_GetError());
  ready_ = true;
}

SdlLibrary::~SdlLibrary() {
  if (image_) IMG_Quit();
  if (subsystems_) SDL_QuitSubSystem(subsystems_);
}

}  // namespace engine

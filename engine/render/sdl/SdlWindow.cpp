/*
 * Opens a resizable window with a renderer, turns SDL events into window state and paces the
 * frames. Open must succeed before the other methods have a window and renderer to work on; the
 * caller then passes events to Handle and ends each drawn frame with Present. Handle records close
 * requests and size changes as flags for the caller to read. The vsync state found in Open decides
 * whether Present does its own waiting.
 */
#include "engine/render/sdl/SdlWindow.h"

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options) {
  // The constructor is public so that make_unique can reach it, but only SdlWindow can make the
  // Key it takes. From here on each early return destroys the half-built object, and with it
  // whatever SDL has already created.
  auto window = std::make_unique<SdlWindow>(Key{});
  // Created hidden and shown at the end, so the window first appears with its renderer in place
  // and any fullscreen switch made.
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
  if (!window->window_) {
    Log::Error("Cannot open the window: ", SDL_GetError());
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window->window_, 576 / 2, 324 / 2);
  window->windowedWidth_ = options.width;
  window->windowedHeight_ = options.height;
  window->renderer_ =
      SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!window->renderer_) {
    Log::Warning("No accelerated renderer (", SDL_GetError(), "); drawing in software");
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!window->renderer_) {
    Log::Error("Cannot create a renderer for the window: ", SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(window->renderer_, &info);
  // Read back from the renderer because the software fallback does not ask for vsync; Present
  // relies on the answer.
  window->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  Log::Info("Renderer: ", info.name, window->vsync_ ? " with vsync" : ", paced to the display");
  if (options.fullscreen) window->SetFullscreen(true);
  SDL_ShowWindow(window->window_);
  return window;
}

// The renderer draws to the window, so it goes first. Either may be null when Open gave up
// partway.
SdlWindow::~SdlWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void SdlWindow::SetFullscreen(bool on) {
  // Desktop fullscreen keeps the display's mode, so switching is instant and the letterbox adapts.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Error("Cannot switch fullscreen ", on ? "on" : "off", ": ", SDL_GetError());
    return;
  }
  // Set only once SDL has accepted the switch, so a failed one leaves the state as it was.
  fullscreen_ = on;
}

void SdlWindow::SetWindowedSize(int width, int height) {
  // Sizes under 288 by 162, the minimum set in Open, are ignored rather than clamped.
  if (width < 576 / 2 || height < 324 / 2) return;
  windowedWidth_ = width;
  windowedHeight_ = height;
  if (!fullscreen_) SDL_SetWindowSize(window_, width, height);
}

bool SdlWindow::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closeRequested_ = true;
      return true;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
      // A window manager may resize the window on its way in and out of fullscreen; only the
      // player's own sizes of the plain window are kept.
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && !fullscreen_ &&
          (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) == 0) {
        // SetWindowedSize stores its numbers before resizing, so the event that reports that same
        // size does not count as a change.
        if (event.window.data1 != windowedWidth_ || event.window.data2 != windowedHeight_) {
          windowedWidth_ = event.window.data1;
          windowedHeight_ = event.window.data2;
          changed_ = true;
        }
      }
      return true;
    case SDL_KEYDOWN: {
      const SDL_Keysym& key = event.key.keysym;
      const bool alt = (key.mod & KMOD_ALT) != 0;
      // Key repeats are skipped, or holding the key down would keep toggling.
      if (event.key.repeat == 0 &&
          (key.scancode == SDL_SCANCODE_F11 ||
           (alt && (key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER)))) {
        SetFullscreen(!fullscreen_);
        changed_ = true;
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

Vec2 SdlWindow::GetOutputPixels() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlWindow::GetPixelsPerPoint() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const Vec2 output = GetOutputPixels();
  // Avoids dividing by a zero window size. Otherwise a 1152-point width with 2304 output pixels
  // gives 2.
  if (w <= 0 || h <= 0) return {1, 1};
  return {output.x / static_cast<float>(w), output.y / static_cast<float>(h)};
}

int SdlWindow::GetRefreshRate() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    return mode.refresh_rate;
  }
  return 60;
}

void SdlWindow::Present() {
  SDL_RenderPresent(renderer_);
  if (vsync_) return;
  // No vsync (a software renderer, a virtual display): hold the frame rate to the display's.
  const uint64_t frequency = SDL_GetPerformanceFrequency();
  // Ticks per display frame; GetRefreshRate never returns zero.
  const uint64_t frame = frequency / static_cast<uint64_t>(GetRefreshRate());
  const uint64_t now = SDL_GetPerformanceCounter();
  // The first call has no earlier present to measure from and does not wait.
  if (lastPresent_ != 0 && now - lastPresent_ < frame) {
    // Rounded down to whole milliseconds: at 60 Hz with 10 ms gone, about 6.67 ms remain and the
    // delay is 6.
    const uint64_t waitMs = (frame - (now - lastPresent_)) * 1000 / frequency;
    if (waitMs > 0) SDL_Delay(static_cast<Uint32>(waitMs));
  }
  // Read again after the delay, so the next frame is timed from the end of this wait.
  lastPresent_ = SDL_GetPerformanceCounter();
}

}  // namespace engine

#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// The game's window and its renderer: resizable, vsync'd, with fullscreen on F11 and Alt+Enter.
class SdlWindow {
 public:
  struct Options {
    std::string title = "Vexlane";
    int width = 1152;
    int height = 648;
    bool fullscreen = false;
  };

  // Null (logged) when no window can be opened.
  static std::unique_ptr<SdlWindow> Open(const Options& options);
  class Key {
    Key() = default;
    friend class SdlWindow;
  };
  explicit SdlWindow(Key) {}
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window& GetWindow() const { return *window_; }
  SDL_Renderer& GetRenderer() const { return *renderer_; }

  // Window events and the fullscreen keys; true when the event was one of them. A close request
  // sets IsCloseRequested.
  bool Handle(const SDL_Event& event);
  bool IsCloseRequested() const { return closeRequested_; }
  void SetFullscreen(bool on);
  bool IsFullscreen() const { return fullscreen_; }
  // The size in window points the window has (or goes back to) when it is not fullscreen.
  void SetWindowedSize(int width, int height);
  int GetWindowedWidth() const { return windowedWidth_; }
  int GetWindowedHeight() const { return windowedHeight_; }
  // True once after the fullscreen keys or a resize changed the window.
  bool TakeChanged() {
    const bool changed = changed_;
    changed_ = false;
    return changed;
  }
  // Output pixels per window point (2 on a doubled high-DPI screen), and the output in pixels.
  Vec2 GetPixelsPerPoint() const;
  Vec2 GetOutputPixels() const;
  // The display's refresh rate in frames per second (60 when it does not say).
  int GetRefreshRate() const;
  bool HasVsync() const { return vsync_; }
  // Shows the frame; without vsync, waits out the rest of the display's frame.
  void Present();

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool fullscreen_ = false;
  bool vsync_ = false;
  bool closeRequested_ = false;
  bool changed_ = false;
  int windowedWidth_ = 0;
  int windowedHeight_ = 0;
  uint64_t lastPresent_ = 0;
};

}  // namespace engine

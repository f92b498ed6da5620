#pragma once

#include <functional>
#include <optional>

#include "engine/core/World.h"

namespace engine {

// The render pipeline's switches that the game changes while it runs. The renderer is owned by the
// program's frame loop, not by a scene, so the game sets them here and the loop hands them to the
// renderer before each frame:
//
//   world.GetService<RenderSettings>().SetCrtEnabled(settings.crtOn);
class RenderSettings : public WorldService {
 public:
  explicit RenderSettings(World&) {}

  // The CRT screen filter, as the game asks for it.
  void SetCrtEnabled(bool on) { crtEnabled_ = on; }
  bool IsCrtEnabled() const { return crtEnabled_; }
  // A choice made outside the game (the command line's --crt) wins over the game's own.
  void SetCrtOverride(std::optional<bool> on) { crtOverride_ = on; }
  const std::optional<bool>& GetCrtOverride() const { return crtOverride_; }
  // What the renderer draws with this frame.
  bool IsCrtShown() const { return crtOverride_.value_or(crtEnabled_); }

  // The window as the player chose it: fullscreen or not, and its size in window points when not
  // (0 x 0: the default size). The game asks through RequestWindow and the frame loop applies each
  // request once; what the player does at the window itself (F11, Alt+Enter, resizing) comes back
  // through ReportWindow, which tells `onWindowChanged` so the game can keep the choice.
  struct WindowChoice {
    bool fullscreen = false;
    int width = 0;
    int height = 0;
    bool operator==(const WindowChoice&) const = default;
  };
  void RequestWindow(const WindowChoice& choice) {
    window_ = choice;
    ++windowRequests_;
  }
  const WindowChoice& GetWindow() const { return window_; }
  int GetWindowRequests() const { return windowRequests_; }
  void ReportWindow(const WindowChoice& choice) {
    if (choice == window_) return;
    window_ = choice;
    if (onWindowChanged) onWindowChanged(choice);
  }
  std::function<void(const WindowChoice&)> onWindowChanged;

 private:
  WindowChoice window_;
  int windowRequests_ = 0;
  bool crtEnabled_ = false;
  std::optional<bool> crtOverride_;
};

}  // namespace engine

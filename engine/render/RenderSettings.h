#pragma once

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

 private:
  bool crtEnabled_ = false;
  std::optional<bool> crtOverride_;
};

}  // namespace engine

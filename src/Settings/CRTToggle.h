#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class SaveData;
class ToggleButton;
namespace engine {
class RenderSettings;
class World;
}  // namespace engine

// The CRT screen filter's switch. It is not offered to a player who uses the screen reader.
class CRTToggle : public engine::Component {
 public:
  engine::Ref<ToggleButton> toggleButton;
  SaveData* saveData = nullptr;
  // The render pipeline's settings; the world's own when left empty.
  engine::RenderSettings* rendererData = nullptr;

  void Start() override;
  void Toggle();

  // Switches the filter of `world` on or off (the start screen applies the stored choice).
  static void Apply(engine::World& world, bool on);

 private:
  engine::RenderSettings& Renderer() const;
};

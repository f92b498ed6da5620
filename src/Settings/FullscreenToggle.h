#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class SaveData;
class ToggleButton;
namespace engine {
class World;
}  // namespace engine

// The fullscreen switch. The window keeps the choice and its plain size in the settings; F11 and
// Alt+Enter switch it too, and the switch follows them.
class FullscreenToggle : public engine::Component {
 public:
  engine::Ref<ToggleButton> toggleButton;
  SaveData* saveData = nullptr;

  void Start() override;
  void Update() override;
  void Toggle();

  // Asks `world`'s window for the stored choice, and keeps in the settings (saved at once) what
  // the player then does at the window itself. The start screen calls it once the save is read.
  static void Apply(engine::World& world, SaveData& saveData);
};

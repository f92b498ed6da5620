#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

class SaveData;

// A development scene for looking at the shop's inventory parts before the shop hosts them: the
// deck and crew views on their own state machine with their tabs, the hero details, the implant
// chooser and the boss preview. It walks through them by itself, two seconds each (deck view,
// crew view, a hero's details, the replace question, the implant chooser, the boss preview), so
// `--screenshot --after N` can picture each; the tabs and buttons work as in the shop meanwhile.
class InventoryScene {
 public:
  static constexpr const char* kName = "InventoryScene";

  static void Register(engine::SceneManager& scenes, SaveData& saveData);
  // `tour` off: the parts stay as the player leaves them (the scene tests drive them themselves),
  // and the run is shown as it is.
  static void Build(engine::Scene& scene, SaveData& saveData, bool tour);
};

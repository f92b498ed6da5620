#pragma once

#include <memory>
#include <string>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

class SaveData;

// Builds the battle: three crew and three enemy slots, the hand, the energy pool, the paid draw,
// the turn buttons, the counters, the banner and the end overlays, on the 576 x 324 canvas, with
// the battle's states wired together. The run comes from `saveData`; the content catalog and the
// language service are the program's.
class BattleScene {
 public:
  static constexpr const char* kName = "BattleScene";

  struct Options {
    std::string saveFolder;  // where a defeat saves the run; empty: the platform's data folder
    // The input actions of the set-up and the turn (PlayerControls.json), when there is input.
    engine::InputSystem* input = nullptr;
    std::shared_ptr<const engine::InputActionAsset> controls;
  };

  static void Register(engine::SceneManager& scenes, SaveData& saveData, Options options);
  static void Build(engine::Scene& scene, SaveData& saveData, const Options& options);
};

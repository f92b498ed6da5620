#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

class SaveData;

// Builds the end-of-run credits: the rising page (the bosses beaten, three crew highlights, each
// member's statistics and the credits proper), the skip button and the rank panel with its End
// button. The run is the current one of `saveData`.
class CreditsScene {
 public:
  static constexpr const char* kName = "CreditsScene";

  static void Register(engine::SceneManager& scenes, SaveData& saveData);
  static void Build(engine::Scene& scene, SaveData& saveData);
};

#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

class SaveData;

// Builds the summary of a finished run: its result, totals and seed on the left, the crew with
// their implants on the right, the deck below, and Play again / Continue.
class RunSummaryScene {
 public:
  static constexpr const char* kName = "RunSummaryScene";

  static void Register(engine::SceneManager& scenes, SaveData& saveData);
  static void Build(engine::Scene& scene, SaveData& saveData);
};

#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

class SaveData;

// Builds the run history: a page of eight runs, newest first, each a button that opens its
// summary, with the page buttons and Back.
class HistoryScene {
 public:
  static constexpr const char* kName = "HistoryScene";

  static void Register(engine::SceneManager& scenes, SaveData& saveData);
  static void Build(engine::Scene& scene, SaveData& saveData);
};

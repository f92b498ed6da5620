#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

class SaveData;

// Builds the daily quest screen: the day, its score and streak, the day's three heroes and its
// challenge, the new-game, continue and back buttons, the explanation pop-up and the class page.
class QuestScene {
 public:
  static constexpr const char* kName = "QuestScene";

  static void Register(engine::SceneManager& scenes, SaveData& saveData);
  static void Build(engine::Scene& scene, SaveData& saveData);
};

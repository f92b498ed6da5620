#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

class SaveData;

// The start screen: the title over a station backdrop, the menu (Continue, New game, Quest,
// Settings, Quit), the community link and the language button with its picker.
class StartScene {
 public:
  static constexpr const char* kName = "StartScene";

  static void Register(engine::SceneManager& scenes, SaveData& saveData);
  static void Build(engine::Scene& scene, SaveData& saveData);
};

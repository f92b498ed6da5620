#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

class SaveData;

// Builds the settings screen: the music and effects volumes, the CRT filter, colour names on
// cards and the screen reader, with the reader's shortcuts listed, and Done back to the title.
class SettingsScene {
 public:
  static constexpr const char* kName = "SettingsScene";

  static void Register(engine::SceneManager& scenes, SaveData& saveData);
  static void Build(engine::Scene& scene, SaveData& saveData);
};

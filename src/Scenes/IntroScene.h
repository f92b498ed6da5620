#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

class SaveData;

// The story intro: a picture per page, the page's text typed into a panel, and Next.
class IntroScene {
 public:
  static constexpr const char* kName = "IntroScene";

  static void Register(engine::SceneManager& scenes, SaveData& saveData);
  static void Build(engine::Scene& scene, SaveData& saveData);
};

#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

class SaveData;

// Builds the sector news between battles: the sector's name, its four battle boxes (or, on a
// phone, the carousel that shows them one at a time), the boss preview and, at a sector's start,
// the news report, on the 576 x 324 canvas. The run comes from `saveData`.
class NewsScene {
 public:
  static constexpr const char* kName = "NewsScene";

  struct Options {
    bool mobile = false;  // the phone layout: the boxes one at a time
  };

  static void Register(engine::SceneManager& scenes, SaveData& saveData);
  static void Build(engine::Scene& scene, SaveData& saveData, const Options& options);
};

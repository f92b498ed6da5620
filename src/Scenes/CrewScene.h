#pragma once

#include <vector>

#include "Data/ClassData.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

class SaveData;

// Builds the crew screen: the three chosen heroes, the class grid with its side panel, the
// difficulty buttons and the class page, on the 576 x 324 canvas. The grid offers every class of
// the content, the classes a new player owns first.
class CrewScene {
 public:
  static constexpr const char* kName = "CrewScene";

  static void Register(engine::SceneManager& scenes, SaveData& saveData);
  static void Build(engine::Scene& scene, SaveData& saveData);
  // Every class record of "Data/Crew" in grid order.
  static std::vector<ClassDataPtr> GridClasses();
};

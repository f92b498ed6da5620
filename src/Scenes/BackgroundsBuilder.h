#pragma once

#include "engine/core/Node.h"

class Backgrounds;
class SaveData;

// The eight run backdrops under `canvas`, as its first picture; the run's own one shows.
class BackgroundsBuilder {
 public:
  static constexpr int kCount = 8;
  static Backgrounds& Build(engine::Node& canvas, SaveData& saveData, float alpha = 1);
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Data/EnemyData.h"

// One battle's enemy line-up, in slot order. A boss wave has its boss enemy's name.
class WaveData {
 public:
  const std::string& GetName() const { return name; }
  const std::vector<EnemyDataPtr>& GetEnemies() const { return enemies; }
  bool ShouldShuffle() const { return shuffle; }

  std::string name;
  std::vector<EnemyDataPtr> enemies;
  bool shuffle = false;
};

using WaveDataPtr = std::shared_ptr<const WaveData>;

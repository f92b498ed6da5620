/*
 * Holds the authored description of one enemy: its look, health class, weapon rotation, effects
 * and the minions that belong to it. The getters give read-only views of the public fields, and
 * the references they return are valid only as long as the record lives.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Cards/CardEffect.h"
#include "Data/EnemyWeapon.h"

// One enemy.
class EnemyData {
 public:
  // The numbers serve as indexes into Values::baseHealthValues: HIGH is 2 and gives 24. Reordering
  // them would shift every health lookup.
  enum class HEALTH_LEVEL { LOW = 0, MEDIUM = 1, HIGH = 2, MAX = 3 };
  static const std::array<engine::EnumName<HEALTH_LEVEL>, 4> healthLevelNames;

  const std::string& GetName() const { return name; }
  const std::string& GetPortrait() const { return portrait; }
  HEALTH_LEVEL GetHealthLevel() const { return healthLevel; }
  const std::vector<std::shared_ptr<const EnemyData>>& GetMinions() const { return minions; }
  bool HasAutoSwitching() const { return autoSwitching; }
  bool HasRandomisedOrder() const { return randomiseOrder; }
  const std::vector<EnemyWeapon>& GetWeapons() const { return weapons; }
  bool IsBoss() const { return isBoss; }
  const std::vector<CardEffectPtr>& GetEffects() const { return effects; }

  std::string name;
  std::string portrait;
  HEALTH_LEVEL healthLevel = HEALTH_LEVEL::LOW;
  // Each minion is a full enemy record with shared ownership, so a cycle of minions would never be
  // freed.
  std::vector<std::shared_ptr<const EnemyData>> minions;
  bool autoSwitching = true;
  bool randomiseOrder = false;
  std::vector<EnemyWeapon> weapons;
  bool isBoss = false;
  std::vector<CardEffectPtr> effects;
};

using EnemyDataPtr = std::shared_ptr<const EnemyData>;

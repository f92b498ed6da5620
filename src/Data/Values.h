#pragma once

#include <array>
#include <vector>

// The balance tables. The attack rows differ in length on purpose: an enemy cycles through its
// row by turn number modulo the row's length.
struct Values {
  static constexpr int startingHealth = 16;
  static constexpr int totalStartCrew = 3;
  static constexpr std::array<int, 8> levelThresholds = {0, 60, 140, 300, 620, 1260, 2540, 5080};

  static inline const std::vector<int> normalAttackValues = {2, 3, 3, 3, 4};
  static inline const std::vector<int> hardAttackValues = {3, 3, 4, 4, 5};
  static inline const std::vector<int> expertAttackValues = {2, 3, 4, 5};
  static inline const std::vector<int> impossibleAttackValues = {3, 4, 4, 5};
  // Indexed by DifficultySettings.damageMultiplier.
  static inline const std::array<std::vector<int>, 4> attackValues = {
      normalAttackValues, hardAttackValues, expertAttackValues, impossibleAttackValues};

  // Indexed by EnemyData.healthLevel.
  static constexpr std::array<int, 4> baseHealthValues = {10, 12, 24, 40};
  static constexpr std::array<int, 4> normalHealthMulitpliers = {0, 5, 9, 13};
  static constexpr std::array<int, 4> hardHealthMulitpliers = {0, 6, 10, 4};
  static constexpr std::array<int, 4> expertHealthMulitpliers = {0, 6, 10, 16};
  static constexpr std::array<int, 4> impossibleHealthMultipliers = {0, 8, 12, 18};
  // Indexed by DifficultySettings.healthMultiplier, then by sector.
  static constexpr std::array<std::array<int, 4>, 4> healthMultipliers = {
      normalHealthMulitpliers, hardHealthMulitpliers, expertHealthMulitpliers, impossibleHealthMultipliers};
};

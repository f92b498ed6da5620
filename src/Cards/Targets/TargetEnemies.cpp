/*
 * Accepts exactly the slots that TargetCrew refuses, ignoring weapons.
 */
#include "Cards/Targets/TargetEnemies.h"

bool TargetEnemies::CanTarget(const TargetSlot& battler) const {
  return !battler.isHero;
}

/*
 * Decides by the isHero flag alone, whether armed or not.
 */
#include "Cards/Targets/TargetCrew.h"

bool TargetCrew::CanTarget(const TargetSlot& battler) const {
  return battler.isHero;
}

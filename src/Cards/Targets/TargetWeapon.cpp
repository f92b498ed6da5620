/*
 * Requires both conditions, so armed enemies and unarmed heroes are refused.
 */
#include "Cards/Targets/TargetWeapon.h"

bool TargetWeapon::CanTarget(const TargetSlot& battler) const {
  return battler.isHero && battler.weapon;
}

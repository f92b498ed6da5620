/*
 * Ignores the slot's contents, so even an unarmed fighter qualifies.
 */
#include "Cards/Targets/TargetAny.h"

bool TargetAny::CanTarget(const TargetSlot& battler) const {
  (void)battler;
  return true;
}

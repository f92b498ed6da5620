/*
 * The base rule refuses every slot; a subclass overrides it to accept some.
 */
#include "Cards/CardTarget.h"

bool CardTarget::CanTarget(const TargetSlot&) const {
  return false;
}

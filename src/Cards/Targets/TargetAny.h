/*
 * Declares the unrestricted targeting rule, which inherits its constructors from CardTarget.
 */
#pragma once

#include "Cards/CardTarget.h"

// Any fighter slot.
class TargetAny : public CardTarget {
 public:
  using CardTarget::CardTarget;
  bool CanTarget(const TargetSlot& battler) const override;
};

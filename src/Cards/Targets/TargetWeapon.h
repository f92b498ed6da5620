#pragma once

#include "Cards/CardTarget.h"

// A hero's slot with a weapon equipped.
class TargetWeapon : public CardTarget {
 public:
  using CardTarget::CardTarget;
  bool CanTarget(const TargetSlot& battler) const override;
};

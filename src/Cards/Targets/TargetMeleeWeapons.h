#pragma once

#include "Cards/CardTarget.h"

// A slot, hero or enemy, whose equipped weapon is a melee one.
class TargetMeleeWeapons : public CardTarget {
 public:
  using CardTarget::CardTarget;
  bool CanTarget(const TargetSlot& battler) const override;
};

/*
 * Declares the rule that keeps a card off heroes.
 */
#pragma once

#include "Cards/CardTarget.h"

// An enemy's slot.
class TargetEnemies : public CardTarget {
 public:
  using CardTarget::CardTarget;
  bool CanTarget(const TargetSlot& battler) const override;
};

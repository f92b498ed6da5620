/*
 * Declares the rule that limits a card to the player's side.
 */
#pragma once

#include "Cards/CardTarget.h"

// A hero's slot.
class TargetCrew : public CardTarget {
 public:
  using CardTarget::CardTarget;
  bool CanTarget(const TargetSlot& battler) const override;
};

#pragma once

#include <memory>

#include "Cards/CardData.h"

// What a targeting rule looks at on a fighter slot: whose slot it is and the card of the weapon
// equipped there (null when unarmed). The battle fills it from its Battler.
struct TargetSlot {
  bool isHero = false;
  const CardData* weapon = nullptr;
};

// The targeting rule of a card. With `targetRequired` the card goes onto a fighter slot that passes
// CanTarget; without, it is played by dragging it up out of the hand or by a click.
class CardTarget {
 public:
  explicit CardTarget(bool targetRequired = true) : targetRequired(targetRequired) {}
  virtual ~CardTarget() = default;

  bool TargetRequired() const { return targetRequired; }
  virtual bool CanTarget(const TargetSlot& battler) const;

  bool targetRequired = true;
};

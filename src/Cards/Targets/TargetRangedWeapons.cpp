/*
 * Accepts armed slots of either side; an unarmed one fails before its type is read.
 */
#include "Cards/Targets/TargetRangedWeapons.h"

bool TargetRangedWeapons::CanTarget(const TargetSlot& battler) const {
  return battler.weapon && battler.weapon->GetWeaponType() == CardData::WEAPON_TYPE::RANGED;
}

/*
 * Checks for a weapon first, because an unarmed slot has no type to ask for.
 */
#include "Cards/Targets/TargetMeleeWeapons.h"

bool TargetMeleeWeapons::CanTarget(const TargetSlot& battler) const {
  return battler.weapon && battler.weapon->GetWeaponType() == CardData::WEAPON_TYPE::MELEE;
}

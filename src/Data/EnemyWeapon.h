#pragma once

#include <array>

#include "Cards/CardData.h"

// One attack in an enemy's rotation.
class EnemyWeapon {
 public:
  enum class DAMAGE_TYPE { RANDOM = 0, CONSTANT = 1 };
  static const std::array<engine::EnumName<DAMAGE_TYPE>, 2> damageTypeNames;

  // A run-time entry for an enemy that copies a hero's weapon: fixed damage.
  void Init(CardDataPtr card, int damageValue);

  const CardDataPtr& GetCardData() const { return cardData; }
  DAMAGE_TYPE GetDamageType() const { return damageType; }
  int GetDamage() const { return damage; }

  CardDataPtr cardData;
  DAMAGE_TYPE damageType = DAMAGE_TYPE::RANDOM;
  int damage = 0;
};

/*
 * Names the damage types and fills in weapon entries that are made at run time.
 */
#include "Data/EnemyWeapon.h"

const std::array<engine::EnumName<EnemyWeapon::DAMAGE_TYPE>, 2> EnemyWeapon::damageTypeNames = {{
    {"RANDOM", DAMAGE_TYPE::RANDOM},
    {"CONSTANT", DAMAGE_TYPE::CONSTANT},
}};

void EnemyWeapon::Init(CardDataPtr card, int damageValue) {
  cardData = std::move(card);
  damage = damageValue;
  // The default is RANDOM, so the type must be set along with the number.
  damageType = DAMAGE_TYPE::CONSTANT;
}

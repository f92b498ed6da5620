/*
 * On play, spends a fighter's weapon to hurt the living enemies. The order matters: the damage is
 * read while the weapon still exists, the hits follow, and the weapon is removed last.
 */
#include "Cards/Effects/DestroyWeapon.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<DestroyWeapon::TYPE>, 1> DestroyWeapon::typeNames = {{
    {"DAMAGE_ALL", TYPE::DAMAGE_ALL},
}};

std::shared_ptr<CardEffect> DestroyWeapon::Read(engine::JsonReader& fields, EffectReferences& references) {
  auto effect = std::make_shared<DestroyWeapon>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->explodeAnimation = references.Animation(fields, "explodeAnimation");
  return effect;
}

void DestroyWeapon::OnPlayed(Battle& battle, const CardDataPtr&, Battler* target) const {
  // This test has to come first, because the code below dereferences both the target and its
  // weapon.
  if (type != TYPE::DAMAGE_ALL || !B::HasWeapon(target)) return;
  // Held by handle because a hit may remove the target before its weapon is taken away.
  engine::Ref<Battler> owner(target);
  const int damage = target->battlerWeapon->GetDamage(nullptr);
  std::vector<Battler*> enemies = battle.Enemies();
  std::vector<engine::Ref<Battler>> handles(enemies.begin(), enemies.end());
  for (auto& enemy : handles)
    if (enemy) battle.Hit(enemy.Get(), damage, explodeAnimation, owner.Get());
  if (owner) battle.RemoveWeapon(owner.Get());
}

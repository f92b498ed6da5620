/*
 * Turns the target's weapon into damage against all enemies, then removes it. Nothing happens if
 * the target is null or unarmed.
 */
#include "Cards/Effects/DestroyWeapon.h"

#include "Cards/Effects/EffectBattle.h"

using B = EffectBattle;

const std::array<engine::EnumName<DestroyWeapon::TYPE>, 1> DestroyWeapon::typeNames = {{
    {"DAMAGE_ALL", TYPE::DAMAGE_ALL},
}};

std::shared_ptr<CardEffect> DestroyWeapon::Read(engine::JsonReader& fields, EffectReferences& references) {
  auto effect = std::make_shared<DestroyWeapon>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->explodeAnimation = references.Animation(fields, "explodeAnimation");
  return effect;
}

void DestroyWeapon::OnPlayed(const CardDataPtr&, Battler* target) const {
  if (type != TYPE::DAMAGE_ALL || !B::HasWeapon(target)) return;
  // The hits may end the target's life, so it is held by a handle and tested again before the
  // removal.
  engine::Ref<Battler> owner(target);
  // Read once up front, so each enemy is dealt the same amount.
  const int damage = target->battlerWeapon->GetDamage(nullptr);
  std::vector<Battler*> enemies = B::Enemies();
  std::vector<engine::Ref<Battler>> handles(enemies.begin(), enemies.end());
  for (auto& enemy : handles)
    if (enemy) B::Hit(enemy.Get(), damage, explodeAnimation, owner.Get());
  if (owner) B::RemoveWeapon(owner.Get());
}

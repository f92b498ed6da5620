/*
 * Keeps the numbers of one fighter's health and carries out hits, heals, burn, freeze and death on
 * them. A change is written to the fields, mirrored through HealthMoved if it touched health, and
 * then sent to the listeners. Burn runs through ApplyDamage like any other hit, so block, clone
 * and death rules hold for it too.
 */
#include "Battler/BattlerHealth.h"

#include <algorithm>

using Kind = BattlerHealthEvent::Kind;

// Stores the bare address, once per listener, so a listener has to unsubscribe before it is
// destroyed.
void BattlerHealth::Subscribe(Listener& listener) {
  if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
    listeners_.push_back(&listener);
}

void BattlerHealth::Unsubscribe(Listener& listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener), listeners_.end());
}

void BattlerHealth::Emit(Kind kind, int amount, int damage, const AnimationData* animation) {
  const BattlerHealthEvent event{kind, amount, damage, animation};
  // A listener may leave while it hears the event, so entries are read one at a time.
  for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->OnHealthEvent(event);
}

void BattlerHealth::HealthMoved() {
  battle_->RecordHealth(health, maxHealth);
}

void BattlerHealth::Init(int mHealth, int mMaxHealth) {
  health = mHealth;
  maxHealth = std::max(mMaxHealth, 1);
  HealthMoved();
  Emit(Kind::Placed);
}

// Block and freeze are not copied. Setting isClone makes the first damage that gets past block
// fatal in ApplyDamage.
void BattlerHealth::SetClonedHealth(const BattlerHealth& copied) {
  isClone = true;
  health = copied.health;
  maxHealth = copied.maxHealth;
  burn = copied.burn;
  HealthMoved();
  Emit(Kind::Cloned);
}

void BattlerHealth::Revive() {
  // Half of a maximum of 1 rounds to nothing; a revived fighter stands with at least 1.
  health = std::max(maxHealth / 2, 1);
  HealthMoved();
  Emit(Kind::Revived, health);
  battle_->Revived();
}

void BattlerHealth::OnTurnStart() {
  // Freeze added since the last turn start counts in full while the old freeze loses one: freeze 2
  // with 1 pending becomes 1 + 1 = 2.
  freeze = pendingFreeze + std::max(freeze - 1, 0);
  pendingFreeze = 0;
  if (!battle_->HasTag("RETAIN_BLOCK")) block = 0;
  Emit(Kind::StatusChanged);
}

int BattlerHealth::ApplyDamage(int damage, const AnimationData* animationData, Battler* source) {
  // A hit below zero is no hit; it would otherwise grow the block it wears down.
  damage = std::max(damage, 0);
  // A hit of 7 on a block of 4 sends 3 to health. With SUPER_SHIELD, a hit of 12 on a block of 2
  // sends 3 instead of 10.
  int through = std::max(damage - block, 0);
  if (battle_->HasTag("SUPER_SHIELD")) through = std::min(through, 3);
  if (isClone && through > 0) {
    health = 0;
  } else {
    health = std::max(health - through, 0);
  }
  if (through > 0) RecordStats(source, through);
  HealthMoved();
  Emit(Kind::Damaged, through, damage, animationData);
  const bool hero = battle_->IsHero();
  // Asked before the block is worn down, so a hit that uses up the last block still counts as
  // blocked.
  if (hero && block > 0) battle_->Blocked();
  // The whole hit wears the block down, also when a shield caps what gets through.
  block = std::max(block - damage, 0);
  Emit(Kind::StatusChanged);
  if (through > 0) battle_->DamageTaken(source, through);
  if (health > 0) return through;

  // When burn dealt this hit, RunBurn carries on after the return and finds burn at 0, where its
  // own countdown leaves it.
  burn = 0;
  freeze = 0;
  block = 0;
  Emit(Kind::StatusChanged);
  if (!hero && !isClone) battle_->AwardKill(source);
  if (battle_->HasTag("CLONES") && !isClone) {
    // Its own death comes with everyone else's.
    battle_->KillAll();
    return through;
  }
  battle_->Died();
  HandleDeath(true);
  return through;
}

void BattlerHealth::RecordStats(Battler* source, int total) {
  battle_->RecordStats(*this, source, total);
}

void BattlerHealth::HandleDeath(bool reorder) {
  health = 0;
  HealthMoved();
  Emit(Kind::Died);
  battle_->StartDeath(reorder);
}

void BattlerHealth::ApplyHeal(int heal) {
  health = std::min(health + heal, maxHealth);
  HealthMoved();
  Emit(Kind::Healed, heal);
  battle_->Healed();
}

void BattlerHealth::IncreaseMaxHealth(int n) {
  health += n;
  maxHealth += n;
  HealthMoved();
  Emit(Kind::HealthChanged);
}

void BattlerHealth::ReduceMaxHealth(int n) {
  maxHealth = std::max(maxHealth - n, 1);
  // Health follows the maximum down: 8 of 10 reduced by 4 becomes 6 of 6.
  health = std::min(health, maxHealth);
  HealthMoved();
  Emit(Kind::HealthChanged);
}

void BattlerHealth::AddBlock(int value) {
  block += value;
  Emit(Kind::BlockGained, value);
}

void BattlerHealth::RemoveBlock(int value) {
  block = std::max(block - value, 0);
  Emit(Kind::StatusChanged);
}

void BattlerHealth::AddFreeze(int value) {
  // Waits for OnTurnStart, whose countdown would otherwise take one off the new freeze at once.
  pendingFreeze += value;
  Emit(Kind::StatusChanged);
}

void BattlerHealth::AddBurn(int value) {
  if (battle_->HasTag("NO_BURN")) return;
  burn += value;
  Emit(Kind::BurnAdded, value, 0, burnAnimation.get());
}

// Burn 3 against a block of 1 takes 2 health and leaves burn at 2.
void BattlerHealth::RunBurn() {
  if (burn <= 0) return;
  ApplyDamage(burn, burnAnimation.get(), nullptr);
  burn = std::max(burn - 1, 0);
  Emit(Kind::StatusChanged);
}

void BattlerHealth::ClearBurn() {
  burn = 0;
  Emit(Kind::BurnCleared);
}

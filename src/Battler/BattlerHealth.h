#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Cards/CardTag.h"

class AnimationData;
class Battler;
class CardData;

// What happened to a fighter's health, block or status, in the order the rules did it.
struct BattlerHealthEvent {
  enum class Kind {
    Placed,         // health set for a newly placed fighter
    Cloned,         // became a clone of another fighter
    HealthChanged,  // health or maximum changed without a hit or a heal
    Damaged,        // a hit landed (amount reached health, of damage incoming)
    StatusChanged,  // block, burn or freeze changed
    BlockGained,
    BurnAdded,
    BurnCleared,
    Healed,
    Revived,
    Died,
  };
  Kind kind = Kind::HealthChanged;
  int amount = 0;
  int damage = 0;
  const AnimationData* animation = nullptr;
};

// Health, block, burn, freeze and death of one fighter. Plain rules: each call applies at once,
// reports what it did to its listeners, and asks the battle around the fighter for the rest
// (tags, hooks, statistics, experience, the death that follows).
class BattlerHealth {
 public:
  // The battle as the fighter's health sees it.
  class Battle {
   public:
    virtual ~Battle() = default;
    virtual bool HasTag(CardTag tag) const = 0;
    virtual bool IsHero() const = 0;
    // Mirrors health into the run record of a hero.
    virtual void RecordHealth(int health, int maxHealth) = 0;
    virtual void RecordStats(const BattlerHealth& hit, Battler* source, int total) = 0;
    // A hero's block took a hit.
    virtual void Blocked() = 0;
    virtual void DamageTaken(Battler* source, int damage) = 0;
    // An enemy that is not a clone fell; source is null for burn and card effects.
    virtual void AwardKill(Battler* source) = 0;
    virtual void KillAll() = 0;
    virtual void Died() = 0;
    virtual void StartDeath(bool reorder) = 0;
    virtual void Revived() = 0;
    virtual void Healed() = 0;
  };

  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnHealthEvent(const BattlerHealthEvent& event) = 0;
  };

  explicit BattlerHealth(Battle& battle) : battle_(&battle) {}
  BattlerHealth(const BattlerHealth&) = delete;
  BattlerHealth& operator=(const BattlerHealth&) = delete;

  int health = 0;
  int maxHealth = 1;
  int block = 0;
  int burn = 0;
  int freeze = 0;
  int pendingFreeze = 0;
  bool isClone = false;
  std::shared_ptr<const CardData> lootCard;
  std::shared_ptr<const AnimationData> burnAnimation;

  void Subscribe(Listener& listener);
  void Unsubscribe(Listener& listener);

  void Init(int mHealth, int mMaxHealth);
  void SetClonedHealth(const BattlerHealth& copied);
  void Revive();
  void OnTurnStart();
  // The damage that reached health.
  int ApplyDamage(int damage, const AnimationData* animationData, Battler* source);
  void ApplyHeal(int heal);
  void IncreaseMaxHealth(int n);
  void ReduceMaxHealth(int n);
  void AddBlock(int value);
  void RemoveBlock(int value);
  void AddFreeze(int value);
  void AddBurn(int value);
  void RunBurn();
  void ClearBurn();
  void RecordStats(Battler* source, int total);
  // Health drops to 0 at once; the battle plays out the rest of the death.
  void HandleDeath(bool reorder);

 private:
  void Emit(BattlerHealthEvent::Kind kind, int amount = 0, int damage = 0,
            const AnimationData* animation = nullptr);
  void HealthMoved();

  Battle* battle_;
  std::vector<Listener*> listeners_;
};

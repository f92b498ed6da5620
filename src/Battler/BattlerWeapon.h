#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Cards/CardData.h"
#include "Cards/CardEffect.h"
#include "Cards/CardTag.h"
#include "Data/AnimationData.h"
#include "Data/EnemyData.h"
#include "Data/EnemyWeapon.h"

class Battle;
class Battler;
class BattlerHealth;

// What happened to a fighter's weapon, in the order the rules did it.
struct BattlerWeaponEvent {
  enum class Kind {
    Equipping,  // a weapon card is about to be put in hand (the old one leaves first)
    Equipped,   // the card is in hand, with its damage and charges
    Unequipped,
    Broken,  // its last charge spent or destroyed; Unequipped follows
    DamageRaised,
    DamageLowered,
    ChargesGained,
    ChargesChanged,
    UsesGained,
    Readied,        // a new turn: the weapon may be used again
    Attacking,      // a hit is about to land (animation; flag: an enemy attacks)
    Hit,            // one hit landed on fighter (amount: dealt)
    Attacked,       // the attack is over (fighter: its target, amount: dealt)
    MoveChosen,     // an enemy's move for the coming turn (flag: it shows a damage)
    MoveCopied,     // an enemy took over a hero's weapon
    LinesHidden,    // the enemy's target lines are cleared
    LineShown,      // a target line to the crew slot `amount`
    Lunged,         // an enemy's attack starts (flag: ranged)
    RobotRepaired,  // a move healed the Robot (fighter)
    RobotBoosted,   // a move raised the Robot's damage (fighter)
  };
  Kind kind = Kind::Equipped;
  int amount = 0;
  bool flag = false;
  Battler* fighter = nullptr;
  const AnimationData* animation = nullptr;
};

// The weapon of one fighter: a hero's equipped weapon card, or the move an enemy has chosen for
// the coming enemy turn. Plain rules: each call applies at once, reports what it did to its
// listeners, and asks the battle around the fighter for the rest (tags, hooks, other fighters).
class BattlerWeapon {
 public:
  // The battle as the fighter's weapon sees it.
  class Battle {
   public:
    virtual ~Battle() = default;
    virtual bool HasTag(CardTag tag) const = 0;
    // The battle the effect hooks receive; none outside a battle, where no hook runs.
    virtual ::Battle* HookBattle() const = 0;
    virtual bool IsHero() const = 0;
    // The fighter the effect hooks receive, and its own effects, which run before the card's.
    virtual Battler& Fighter() = 0;
    virtual const std::vector<CardEffectPtr>& OwnEffects() const = 0;
    virtual const EnemyData* EnemyRecord() const = 0;
    // A living enemy switches every weapon's ongoing bonuses off.
    virtual bool BonusesDisabled() const = 0;
    virtual void ReturnToDeck(const CardDataPtr& card) = 0;
    // Every fighter's weapon-break hooks.
    virtual void WeaponBroke() = 0;
    // A hero attacked: target selection ends.
    virtual void ClearTargets() = 0;
    virtual void CountAttack() = 0;
    virtual int Turn() const = 0;
    // The row of attack values enemies draw from, by difficulty.
    virtual int DamageRow() const = 0;
    // Position of a fighter on its side, 0 for the top slot; -1 when on neither side.
    virtual int RowOf(const Battler& fighter) const = 0;
    // Whoever holds crew slot `slot`, living or not; null for no slot.
    virtual Battler* HeroAt(int slot) const = 0;
    // The living crew, top to bottom.
    virtual std::vector<Battler*> Crew() const = 0;
    // The first living enemy of that name.
    virtual Battler* FindEnemy(std::string_view name) const = 0;
    virtual void Summon(const EnemyDataPtr& record) = 0;
    virtual bool IsAlive(const Battler& fighter) const = 0;
    virtual BattlerHealth* HealthOf(Battler& fighter) const = 0;
    virtual BattlerWeapon* WeaponOf(Battler& fighter) const = 0;
  };

  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnWeaponEvent(const BattlerWeaponEvent& event) = 0;
  };

  BattlerWeapon(Battle& battle, BattlerHealth& health) : battle_(&battle), health_(&health) {}
  BattlerWeapon(const BattlerWeapon&) = delete;
  BattlerWeapon& operator=(const BattlerWeapon&) = delete;

  CardDataPtr cardData;
  CardData::SOURCE source = CardData::SOURCE::OTHER;
  int damage = 0;
  // An enemy's move: the damage it was chosen with, before any buff.
  int moveDamage = 0;
  int tempDamageBuff = 0;
  int charges = 0;
  int uses = 0;
  int target = -1;
  bool canTarget = true;
  std::vector<int> attackValues;
  std::vector<EnemyWeapon> weapons;
  bool weaponsChosen = false;  // `weapons` is built the first time a move is chosen
  AnimationDataPtr defaultMeleeAnimation;
  AnimationDataPtr defaultRangedAnimation;

  void Subscribe(Listener& listener);
  void Unsubscribe(Listener& listener);

  // A card instance in the hand (anything with the card's record, source, damage and charges).
  template <typename Card>
  requires requires(Card& card) {
    card.cardData;
    card.source;
    card.damage;
    card.charges;
  }
  void AddWeapon(Card& card) {
    if (card.cardData) Equip(card.cardData, card.source, card.damage, card.charges);
  }
  void AddWeapon(const CardDataPtr& record);
  void RemoveWeapon();
  void BreakWeapon();
  bool CanAttack() const;
  int GetDamage(Battler* targetBattler) const;
  void IncreaseAttackDamage(int value, bool temporary);
  void SetAttackDamage(int value);
  void ResetAttackDamage();
  void ReduceAttackDamage(int value);
  void IncreaseCharges(int value);
  void ReduceCharges(int value);
  void IncreaseUses(int value);
  void OnTurnStart();
  void RunHeroAttack(Battler& targetBattler);
  // The crew slots a hero with this weapon may attack: true for the enemy slot `enemyIndex`.
  bool CanHit(int enemyIndex) const;

  void SetEnemyAttack();
  void RefreshTarget();
  // An enemy's move in the enemy turn. A special move (summon, copy, repair, boost) applies at
  // once and says whether the turn pauses after it. An attack comes in two steps the enemy turn
  // plays a beat apart: StartEnemyAttack commits it to its target (false: nothing to hit), and
  // RunEnemyAttack lands it.
  bool IsSpecialMove() const;
  bool RunEnemyMove();
  bool StartEnemyAttack();
  void RunEnemyAttack();
  bool HasWeapon() const { return cardData != nullptr; }
  // Whether the weapon card's effects carry `tag`.
  bool MoveHasTag(CardTag tag) const;

 private:
  void Equip(const CardDataPtr& record, CardData::SOURCE mSource, int mDamage, int mCharges);
  void Emit(BattlerWeaponEvent::Kind kind, int amount = 0, bool flag = false, Battler* fighter = nullptr,
            const AnimationData* animation = nullptr);
  int EquipTimes() const;

  Battle* battle_;
  BattlerHealth* health_;
  std::vector<Listener*> listeners_;
  // An enemy attack between its start and its hit. Fighter slots live as long as the battle.
  Battler* aimedAt_ = nullptr;
  CardDataPtr aimedMove_;
};

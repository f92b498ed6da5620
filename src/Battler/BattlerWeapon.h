#pragma once

#include <string>
#include <vector>

#include "Cards/CardCore.h"
#include "Cards/CardData.h"
#include "Cards/CardTag.h"
#include "Data/AnimationData.h"
#include "Data/EnemyWeapon.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class Battler;
class LineGroup;

// The weapon of a fighter slot: a hero's equipped weapon card, or the move an enemy has chosen for
// the coming enemy turn.
class BattlerWeapon : public engine::Behaviour {
 public:
  engine::Ref<Battler> battler;
  CardDataPtr cardData;
  CardCore::SOURCE source = CardCore::SOURCE::OTHER;
  int damage = 0;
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
  engine::Ref<LineGroup> lineGroup;

  // Display.
  engine::Ref<engine::Node> weaponGroup;
  engine::Ref<engine::Node> image;
  engine::Ref<engine::Node> damageText;
  engine::Ref<engine::Node> damageIcon;
  engine::Ref<engine::Node> chargeText;
  engine::Ref<engine::Node> greenPlus;   // template
  engine::Ref<engine::Node> redMinus;    // template
  engine::Ref<engine::Node> rechargeFx;  // template

  void AddWeapon(CardCore& card);
  void AddWeapon(const CardDataPtr& record);
  void RemoveWeapon();
  void BreakWeapon();
  bool CanAttack() const;
  int GetDamage(Battler* targetBattler) const;
  // The weapon card's rules text with what the icon shows: the damage of the next attack (no
  // target yet) and the charges left.
  std::string GetDescription() const;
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
  engine::Routine RunEnemyAttack();
  int GetIndex() const;
  void HideLines();
  bool HasWeapon() const { return cardData != nullptr; }
  // Whether the weapon card's effects carry `tag`.
  bool MoveHasTag(CardTag tag) const;

  void Update() override;

 private:
  void Equip(const CardDataPtr& record, CardCore::SOURCE mSource, int mDamage, int mCharges);
  void RefreshTexts();
  void ShowDamage(bool shown);
  void Feedback(const engine::Ref<engine::Node>& fx, const char* sound);
  int shownDamage_ = -1000;
};

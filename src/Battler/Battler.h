#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Battler/BattlerHealth.h"
#include "Battler/BattlerWeapon.h"
#include "Battler/BattlerXP.h"
#include "Cards/CardData.h"
#include "Cards/CardEffect.h"
#include "Cards/CardTarget.h"
#include "Data/CrewData.h"
#include "Data/CrewMember.h"
#include "Data/EnemyData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class BattlerHealthView;
class BattlerWeaponView;
class BattlerXPView;
class CollectionManager;
class BattlerDropZone;
class CardCore;
class PlayerHand;
class SaveData;

// One fighter slot of the battlefield: a crew slot holding a hero, an enemy slot holding an enemy,
// or an empty slot. It passes the battle's events to its effects, own effects first, then those
// of its weapon card. It is the battle around its fighter's health and weapon: the rules of other
// parts of the battle that a hit, a heal, a death, an equip or an attack sets off.
class Battler : public engine::Behaviour, public BattlerHealth::Battle, public BattlerWeapon::Battle {
 public:
  // The battle around the slots, as a slot asks it: the player's turn answers (PlayerState), so a
  // slot reaches neither the turns, nor the crew hand and card views, nor the end of the battle.
  class Field {
   public:
    // The battle effects are handed (the same for the field's life).
    virtual ::Battle* FieldBattle() = 0;
    // Whether anyone watches the battle, and what a battle nobody sees runs when it settles.
    virtual bool FieldShown() = 0;
    virtual void FieldDefer(double beat, std::function<void()> then) = 0;
    // A slot's row on its own side; -1 when it is on neither.
    virtual int RowOf(const Battler& slot) const = 0;
    virtual std::vector<Battler*> GetCrew() const = 0;
    virtual std::vector<Battler*> GetAllBattlers() const = 0;
    virtual std::vector<Battler*> LivingEnemies() const = 0;
    virtual Battler* CrewSlot(int row) const = 0;
    virtual bool AnyLivingEnemyHasTag(CardTag tag) const = 0;
    // A crew member leaving its slot goes back to the crew hand as a hero card.
    virtual void ReturnHero(CrewMember& member) = 0;
    virtual int PlayedThisTurn() const = 0;
    // A click or tap on the slot: a hero card placed, a card played on it, an attacker or a target.
    virtual void SlotClicked(Battler& slot) = 0;
    // The player's turn: whether it runs, when it began, and its end when the time is up.
    virtual bool TurnRunning() const = 0;
    virtual double TurnStartTime() const = 0;
    virtual void ForceEndTurn() = 0;
    virtual int TurnNumber() const = 0;
    // A hit's damage and kill into the turn's counters.
    virtual void CountHit(bool onHero, int total, bool killed) = 0;
    virtual SaveData* RunSave() const = 0;
    virtual PlayerHand* FieldHand() const = 0;
    virtual void UpdateCardText() = 0;
    // Re-sorts the slot's side; the crew's also re-targets the enemies.
    virtual void ReorderSide(const Battler& slot) = 0;
    virtual void MoveSlotToBottom(Battler& slot) = 0;
    virtual void KillAllEnemies() = 0;
    virtual void RefreshEnemyTargets() = 0;
    virtual int EnemyDamageRow() const = 0;
    virtual void SummonEnemy(const EnemyDataPtr& record) = 0;
    virtual void ClearTargets() = 0;
    // A hero fell: the defeat's check. An enemy fell: whether the battle is won and over.
    virtual void HeroFell() = 0;
    virtual bool EnemyFell() = 0;

   protected:
    ~Field() = default;
  };
  // Wired by whoever builds the battle; null when none is, or its turn is gone.
  template <typename T>
  void SetField(T& field) {
    fieldHandle_ = engine::RefBase(&field);
    field_ = &field;
    fieldBattle_ = field_->FieldBattle();
  }
  Field* GetField() const { return fieldHandle_.GetObject() ? field_ : nullptr; }
  // The field's battle, kept from the wiring: the hooks ask for it around every rule.
  ::Battle* GetFieldBattle() const { return fieldHandle_.GetObject() ? fieldBattle_ : nullptr; }
  void ClearField() {
    fieldHandle_.Reset();
    field_ = nullptr;
    fieldBattle_ = nullptr;
  }

  Battler()
      : battlerHealth(std::make_unique<BattlerHealth>(*this)),
        battlerWeapon(std::make_unique<BattlerWeapon>(*this, *battlerHealth)),
        battlerXP(std::make_unique<BattlerXP>(*battlerHealth)) {}

  CrewMember* crewMember = nullptr;  // lives in the run record, which outlives the battle
  CrewDataPtr crewData;
  EnemyDataPtr enemyData;
  // Set for the three crew slots when the scene is built, so hero cards can target empty ones.
  bool isHero = false;
  bool isBoss = false;
  std::vector<CardEffectPtr> effects;
  std::unique_ptr<BattlerHealth> battlerHealth;
  engine::Ref<BattlerHealthView> battlerHealthView;
  std::unique_ptr<BattlerWeapon> battlerWeapon;
  engine::Ref<BattlerWeaponView> battlerWeaponView;
  std::unique_ptr<BattlerXP> battlerXP;
  engine::Ref<BattlerXPView> battlerXPView;
  engine::Ref<BattlerDropZone> battlerDropZone;
  // The turn says which slots a dragged card may go to; the slot's drop zone, a view the turn's
  // code never includes, shows it (BattlerDropZone::Attach sets these; unset without a zone).
  std::function<void(bool required, bool allowed)> showDropTarget;
  std::function<void()> clearDropTarget;
  bool canTarget = true;
  int turnsDead = 0;
  SaveData* saveData = nullptr;

  // Display.
  engine::Ref<engine::Node> content;       // slides while selected, lunges when attacking
  engine::Ref<engine::Node> fighterGroup;  // portrait, bars and boxes of an occupied slot
  engine::Ref<engine::Node> portrait;
  engine::Ref<engine::Node> frame;
  engine::Ref<engine::Node> emptyButton;
  engine::Ref<engine::Node> numberBox;
  engine::Ref<engine::Node> numberText;
  std::array<engine::Ref<engine::Node>, 2> implantBoxes;
  std::array<engine::Ref<engine::Node>, 2> implantIcons;
  engine::Ref<engine::Node> deathImage;
  engine::Ref<engine::Node> accessibleButton;
  std::string hourGlass = "UI/HourGlass";
  std::string skull = "UI/Skull";
  std::string bossHealth = "UI/BossHealth";
  std::string bossFrame = "UI/BossFrame";
  std::string bossFrameYellow = "UI/BossFrameYellow";
  std::string defaultFrame = "UI/Frame";
  engine::Ref<engine::Node> healthIcon;
  // Where the slot stands on its side (anchored y), and where it was built.
  float positionY = 0;

  void Init(CrewMember& member);
  // The run and the content every slot of a battle uses: the hits' default animations and, for an
  // enemy's slot, the loot it leaves. `isHero` says which side the slot is on.
  void TakeBattleContent(SaveData& save, CollectionManager* catalog);
  void Init(const EnemyDataPtr& enemy, int health);
  void EmptyState(bool active);
  void RemoveCrewData();
  void AddEffect(CardEffectPtr effect);

  void OnTurnStart();
  void OnTurnEnd();
  void OnBlock();
  void OnSummon();
  void OnCardPlayed(CardCore& card);
  bool OnCardDiscarded(CardCore& card);
  void OnCardCreated(CardCore& card);
  void OnColorChange(CardData::COLOR lastColor);
  void OnMove();
  void OnWeaponBreak();
  void OnDamageTaken(Battler* source, int damage);
  void OnDeath();

  void HandleClick();
  void SetSelected(bool selected);
  void CancelSelected(bool wasSelected);
  void SetTargetable(bool targetable);
  void CancelTargetable();
  // Shows again a slot that target selection hid from the screen reader.
  void RestoreHidden();
  void UpdateCardCount(int cardsPlayed);
  void UpdateImplantBoxes();

  bool IsAlive() const;
  bool IsShown() const;
  bool IsSelected() const { return selected_; }
  bool IsClickable() const;
  // What the card target rules look at.
  TargetSlot GetTargetSlot() const;
  // Position on its own side, 0 for the top slot; -1 when the slot belongs to neither side.
  int GetIndex() const;
  std::string GetName() const;  // the crew or enemy record name
  // The slot's reading-order position and its spoken label.
  int readingOrder = 0;
  std::string accessibleLabel;
  void RefreshReadingOrder();
  void UpdateAccessibleLabel();

  void Update() override;

 private:
  // What the fighter's health asks of the battle; reached through BattlerHealth only.
  bool HasTag(CardTag tag) const override;
  ::Battle* HookBattle() const override;
  bool IsHero() const override { return isHero; }
  void RecordHealth(int health, int maxHealth) override;
  void RecordStats(const BattlerHealth& hit, Battler* source, int total) override;
  void Blocked() override;
  void DamageTaken(Battler* source, int damage) override;
  void AwardKill(Battler* source) override;
  void KillAll() override;
  void Died() override;
  void StartDeath(bool reorder) override;
  void Revived() override;
  void Healed() override;

  // What the fighter's weapon asks of the battle; reached through BattlerWeapon only.
  Battler& Fighter() override { return *this; }
  const std::vector<CardEffectPtr>& OwnEffects() const override { return effects; }
  const EnemyData* EnemyRecord() const override { return enemyData.get(); }
  bool BonusesDisabled() const override;
  void ReturnToDeck(const CardDataPtr& card) override;
  void WeaponBroke() override;
  void ClearTargets() override;
  void CountAttack() override;
  int Turn() const override;
  int DamageRow() const override;
  int RowOf(const Battler& fighter) const override { return fighter.GetIndex(); }
  Battler* HeroAt(int slot) const override;
  std::vector<Battler*> Crew() const override;
  Battler* FindEnemy(std::string_view name) const override;
  void Summon(const EnemyDataPtr& record) override;
  bool IsAlive(const Battler& fighter) const override { return fighter.IsAlive(); }
  BattlerHealth* HealthOf(Battler& fighter) const override { return fighter.battlerHealth.get(); }
  BattlerWeapon* WeaponOf(Battler& fighter) const override { return fighter.battlerWeapon.get(); }

  engine::RefBase fieldHandle_;
  Field* field_ = nullptr;
  ::Battle* fieldBattle_ = nullptr;

  engine::Routine DeathSequence(bool reorder);
  // The death before and after its 0.2 s beat: the weapon and effects go, then the re-sort, the
  // end-of-battle checks and the loot.
  void DeathStart();
  void DeathEnd(bool reorder);
  bool selected_ = false;
  bool hiddenForReader_ = false;
  int shownRemaining_ = -1000;
  int shownCardCount_ = -1;
};

#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "Battler/Battler.h"
#include "Battler/BattlerHealth.h"
#include "Battler/BattlerWeapon.h"
#include "Cards/CardChooser.h"
#include "Cards/CardCore.h"
#include "Cards/CardData.h"
#include "Data/AnimationData.h"
#include "Player/PlayerHand.h"
#include "Player/PlayerMana.h"
#include "Player/PlayerState.h"
#include "Utils/IListExtensions.h"
#include "engine/core/Ref.h"

class CollectionManager;

// One battle: its fighters, hand, energy and turns, and what the effects may do to them. Every
// effect hook receives it, so an effect acts on the battle it is given and on nothing else. The
// parts that are still scene components are reached through the player's turn, which holds the
// battle; every operation is safe when a part (the hand, a weapon, a slot) is missing, so an
// effect raised on an empty slot, or in a half-built test battle, does nothing.
class Battle : public PlayerMana::Battle, public PlayerHand::Battle, public CardChooser::Battle {
 public:
  explicit Battle(PlayerState& player) : player_(&player), mana_(*this), hand_(*this), chooser_(*this) {}
  Battle(const Battle&) = delete;
  Battle& operator=(const Battle&) = delete;

  // The victory's bonuses, in the order they are shown, each with the credits it pays.
  struct VictoryBonus {
    enum class Kind { Victory, Turns, MaxDamage, MaxKills, Tough, JunkChallenge, TurnChallenge };
    Kind kind = Kind::Victory;
    int value = 0;  // the turns taken, or the damage or kills of the best turn the bonus counts
    int credits = 0;
  };
  static constexpr std::array<int, 8> kTurnRewards = {30, 15, 12, 10, 8, 6, 4, 2};
  // The best turn's damage and kills so far, for the victory's bonuses.
  int maxDamageOneTurn = 0;
  int maxKillsOneTurn = 0;
  // The run's last battle: its victory goes to the run's statistics and pays no bonuses.
  bool finalBoss = false;
  // An unseen battle's victory, once it has begun (and been paid).
  bool won = false;
  // The battle lost with heroes still standing: the turn limit of a challenge ran out.
  bool lost = false;
  // A battle won: the bonuses, their credits added to the run, and the challenge vouchers that paid
  // spent (a junk challenge also takes the junk out of the deck).
  std::vector<VictoryBonus> PayVictory();

  // Wired by whoever builds the battle: the catalog effects draw cards from.
  CollectionManager* catalog = nullptr;
  // Whether anyone watches the battle. A battle nobody sees plays what the scene paces for the eye
  // (the enemies' turn, what follows a death, the targets after a move) with no clock: each waits
  // for the command that caused it to finish, and runs when the one playing the battle calls
  // Settle, in the order the scene's beats would have run them.
  bool shown = true;
  // `then` runs at Settle, after what is due sooner: `beat` is the scene's wait before it, in
  // seconds, counted from when the deferring rule ran.
  void Defer(double beat, std::function<void()> then);
  // Runs what was deferred, soonest due first (in the order deferred when due together),
  // including what that defers in turn.
  void Settle();
  // Called before each deferred step Settle runs, where the scene's clock would have shown the
  // battle as it then stood (a player of an unseen battle looks there); none: nobody looks.
  std::function<void()> beforeStep;
  bool Unsettled() const { return !later_.empty(); }

  PlayerState* Player() const { return player_; }
  PlayerHand* Hand() { return &hand_; }
  const PlayerHand* Hand() const { return &hand_; }
  PlayerMana* Mana() override { return &mana_; }
  const PlayerMana* Mana() const { return &mana_; }
  // The enemies' side (EnemyState, as the battle asks it).
  PlayerState::Enemies* Enemy() const { return player_->GetEnemies(); }
  // The chooser the discover and loot effects open.
  CardChooser* Chooser() { return &chooser_; }

  // Living heroes in slot order, living enemies, and both (heroes first).
  std::vector<Battler*> Crew() const;
  std::vector<Battler*> Enemies() const;
  std::vector<Battler*> All() const;

  std::vector<CardCore*> HandCards() const;
  std::vector<CardCore*> HandCards(const std::function<bool(const CardCore&)>& keep) const;
  int HandSize() const;
  // The cards played this turn, in order (the card being played is not among them yet).
  std::vector<CardCore*> PlayedThisTurn() const;
  int PlayedCount() const;
  int PlayedCount(CardData::COLOR color) const;

  static bool IsJunk(const CardData* record) { return record && record->GetKnown() == CardData::KNOWN::JUNK; }
  static bool IsJunk(const CardCore& card) { return IsJunk(card.cardData.get()); }
  static bool IsWeaponCard(const CardCore& card);
  static bool IsWeaponCard(const CardCore& card, CardData::WEAPON_TYPE weaponType);
  static bool IsWeaponRecord(const CardData* record, CardData::WEAPON_TYPE weaponType);
  static bool HasWeapon(const Battler* battler);
  // The equipped weapon's kind; only meaningful when HasWeapon.
  static bool WeaponIs(const Battler* battler, CardData::WEAPON_TYPE weaponType);
  static int Block(const Battler* battler);
  static int Burn(const Battler* battler);
  static int PermanentDamage(const Battler* battler);

  // Fighter operations; each does nothing on an absent slot (weapon ones also without a weapon).
  void AddBlock(Battler* battler, int value);
  void Heal(Battler* battler, int value);
  void Hit(Battler* battler, int damage, const AnimationDataPtr& animation, Battler* source);
  void AddBurn(Battler* battler, int value);
  void GainDamage(Battler* battler, int value, bool temporary = false);
  void GainCharges(Battler* battler, int value);
  void RemoveWeapon(Battler* battler);
  // A hero moves on the crew side, an enemy on the enemy side.
  void MoveToTop(Battler* battler);
  void MoveToBottom(Battler* battler);
  void MoveUp(Battler* battler);
  void MoveDown(Battler* battler);

  // Hand and energy.
  std::vector<CardCore*> Draw(int total);
  CardCore* Create(const CardDataPtr& record, CardCore::SOURCE source, bool forced);
  void IncreaseEnergy(int value);
  // A random card of the draw pile that `keep` accepts, created in the hand (source DECK, forced)
  // and its record's first entry taken out of the pile. Null when the pile has none.
  CardCore* TakeFromPile(const std::function<bool(const CardData&)>& keep);
  // A random record of the draw pile that `keep` accepts, its first entry taken out of the pile.
  CardDataPtr TakeRecordFromPile(const std::function<bool(const CardData&)>& keep);
  // A random record of the draw pile that `keep` accepts, left in the pile; none when none is.
  CardDataPtr PickFromPile(const std::function<bool(const CardData&)>& keep) const;
  // Takes the first entry of `record` out of the pile, if it is there.
  void RemoveFirstFromPile(const CardDataPtr& record);

  // Content.
  CardDataPtr Junk() const;
  // Every card record under the content folder Data.
  std::vector<CardDataPtr> AllRecords() const;
  // The catalog's weapons of one kind; empty without a catalog.
  std::vector<CardDataPtr> Weapons(CardData::WEAPON_TYPE kind) const;

  static void PlaySound(std::string_view name);

  // Counters for the continuous modifiers, which are asked every frame: they walk the lists in
  // place and allocate nothing.
  template <typename F>
  int CountHand(F keep) const {
    int count = 0;
    for (const CardCore* card : hand_.cards) count += keep(*card);
    return count;
  }
  template <typename F>
  int CountPlayed(F keep) const {
    int count = 0;
    for (const CardCore* card : player_->cardsPlayedThisTurn) count += keep(*card);
    return count;
  }
  // Living heroes, and with `enemies` living enemies too.
  template <typename F>
  int CountFighters(F keep, bool enemies) const {
    int count = 0;
    for (const auto& b : player_->battlers) count += b && b->IsAlive() && keep(*b);
    if (const auto* side = enemies ? player_->EnemySlots() : nullptr)
      for (const auto& b : *side) count += b && b->IsAlive() && keep(*b);
    return count;
  }

  // A random element: shuffled with the game's generator, the first taken; the default when empty.
  template <typename T>
  static T Pick(std::vector<T> list) {
    if (list.empty()) return T{};
    IListExtensions::Shuffle(list);
    return list.front();
  }

  // A new colour of energy raises every fighter's colour hooks.
  void ColorChanged(CardData::COLOR previous) override;

  // The battle as its cards and hand see it.
  ::Battle* HookBattle() override { return this; }
  int CostBuff(CardData::COLOR colour) const override;
  bool AnyFighterHasTag(CardTag tag) const override;
  bool AnyLivingHeroHasTag(CardTag tag) const override;
  bool AnyLivingEnemyHasTag(CardTag tag) const override;
  bool CrewArmed() const override;
  std::vector<CardDataPtr> DeckRecords() const override;
  bool DrawIsRandom() const override;
  CardDataPtr CardForSale() override;
  std::vector<CardDataPtr> AllWeapons() const override;
  void CardCreated(CardCore& card) override;
  bool CardDiscarded(CardCore& card) override;
  // The battle as its chooser sees it.
  PlayerHand& ChooserHand() override { return hand_; }
  std::vector<CardDataPtr> RewardItems(int count) override;
  void AddCoin() override;

 private:
  PlayerState* player_;
  PlayerMana mana_;
  PlayerHand hand_;
  CardChooser chooser_;
  struct Later {
    double due;
    long order;
    std::function<void()> then;
  };
  std::vector<Later> later_;
  // The beats' clock while settling: the due time of what runs.
  double settledTo_ = 0;
  long deferred_ = 0;
};

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Battler/Battler.h"
#include "Battler/BattlerHealth.h"
#include "Battler/BattlerWeapon.h"
#include "Cards/CardCore.h"
#include "Cards/CardData.h"
#include "Data/AnimationData.h"
#include "Player/PlayerHand.h"
#include "Player/PlayerMana.h"
#include "Player/PlayerState.h"
#include "States/EnemyState.h"
#include "Utils/IListExtensions.h"

// How the effect classes reach the running battle: through the player-turn state's instance, with
// every call safe when a part (the hand, a weapon, a slot) is missing, so an effect raised outside
// a battle, or on an empty slot, does nothing.
class EffectBattle {
 public:
  static PlayerState* Player() { return PlayerState::instance; }
  static PlayerHand* Hand();
  static PlayerMana* Mana();
  static EnemyState* Enemy() { return EnemyState::instance; }

  // Living heroes in slot order, living enemies, and both (heroes first).
  static std::vector<Battler*> Crew();
  static std::vector<Battler*> Enemies();
  static std::vector<Battler*> All();

  static std::vector<CardCore*> HandCards();
  static std::vector<CardCore*> HandCards(const std::function<bool(const CardCore&)>& keep);
  static int HandSize();
  // The cards played this turn, in order (the card being played is not among them yet).
  static std::vector<CardCore*> PlayedThisTurn();
  static int PlayedCount();
  static int PlayedCount(CardData::COLOR color);

  // The record's name, ignoring the "(Clone)" marks of copies, is `name` (compared in place).
  static bool IsNamed(const CardData* record, std::string_view name);
  static bool IsJunk(const CardData* record) { return IsNamed(record, "Junk"); }
  static bool IsJunk(const CardCore& card) { return IsJunk(card.cardData.get()); }
  static bool IsWeaponCard(const CardCore& card);
  static bool IsWeaponCard(const CardCore& card, CardData::WEAPON_TYPE weaponType);
  static bool IsWeaponRecord(const CardData* record, CardData::WEAPON_TYPE weaponType);
  static bool HasWeapon(const Battler* battler);
  // The equipped weapon's kind; only meaningful when HasWeapon.
  static bool WeaponIs(const Battler* battler, CardData::WEAPON_TYPE weaponType);

  // Fighter operations; each does nothing on an absent slot (weapon ones also without a weapon).
  static void AddBlock(Battler* battler, int value);
  static void Heal(Battler* battler, int value);
  static void Hit(Battler* battler, int damage, const AnimationDataPtr& animation, Battler* source);
  static void AddBurn(Battler* battler, int value);
  static int Block(const Battler* battler);
  static int Burn(const Battler* battler);
  static void GainDamage(Battler* battler, int value, bool temporary = false);
  static void GainCharges(Battler* battler, int value);
  static int PermanentDamage(const Battler* battler);
  static void RemoveWeapon(Battler* battler);
  // A hero moves on the crew side, an enemy on the enemy side.
  static void MoveToTop(Battler* battler);
  static void MoveToBottom(Battler* battler);
  static void MoveUp(Battler* battler);
  static void MoveDown(Battler* battler);

  // Hand and energy.
  static std::vector<CardCore*> Draw(int total);
  static CardCore* Create(const CardDataPtr& record, CardCore::SOURCE source, bool forced);
  static void IncreaseEnergy(int value);
  // A random card of the draw pile that `keep` accepts, created in the hand (source DECK, forced)
  // and its record's first entry taken out of the pile. Null when the pile has none.
  static CardCore* TakeFromPile(const std::function<bool(const CardData&)>& keep);
  // A random record of the draw pile that `keep` accepts, its first entry taken out of the pile.
  static CardDataPtr TakeRecordFromPile(const std::function<bool(const CardData&)>& keep);

  // Content.
  static CardDataPtr Junk();
  // Every card record under the content folder Data.
  static std::vector<CardDataPtr> AllRecords();

  static void PlaySound(std::string_view name);

  // Counters for the continuous modifiers, which are asked every frame: they walk the lists in
  // place and allocate nothing.
  template <typename F>
  static int CountHand(F keep) {
    int count = 0;
    if (PlayerHand* hand = Hand())
      for (const auto& card : hand->cards) count += card && keep(*card);
    return count;
  }
  template <typename F>
  static int CountPlayed(F keep) {
    int count = 0;
    if (Player())
      for (const auto& card : Player()->cardsPlayedThisTurn) count += card && keep(*card);
    return count;
  }
  // Living heroes, and with `enemies` living enemies too.
  template <typename F>
  static int CountFighters(F keep, bool enemies) {
    int count = 0;
    if (Player())
      for (const auto& b : Player()->battlers) count += b && b->IsAlive() && keep(*b);
    if (enemies && Enemy())
      for (const auto& b : Enemy()->battlers) count += b && b->IsAlive() && keep(*b);
    return count;
  }

  // A random element: shuffled with the game's generator, the first taken; the default when empty.
  template <typename T>
  static T Pick(std::vector<T> list) {
    if (list.empty()) return T{};
    IListExtensions::Shuffle(list);
    return list.front();
  }
};

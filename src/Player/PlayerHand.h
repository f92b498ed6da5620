#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Cards/CardCore.h"
#include "Cards/CardData.h"
#include "Cards/CardTag.h"

class PlayerMana;

// What happened to the hand and the draw pile, in the order the rules did it.
struct PlayerHandEvent {
  enum class Kind {
    CardCreating,   // `card` exists, before its own hooks run and before it joins the hand
    CardCreated,    // `card` joined the hand at `index`
    CardRemoved,    // `card` left the hand: played (kept for the turn) or gone
    CardDiscarded,  // `card` was discarded; `leaving` when it left the hand
    CardReplaced,   // `card` left the hand for a new card in its place
    CardCleared,    // `card` went back with the whole hand (a reshuffle)
    DeckChanged,    // the draw pile's size may have changed
    LocksChanged,   // a draw lock came or went
    DrewAtCost,     // the player paid for a draw
    CardCopied,     // `card` was made as a copy of another
    HandChanged,    // the hand's cards moved: lay them out again
    HandSettled,    // the turn's draw or a deal is done: a good moment to offer the hand
    TurnEnded,
  };
  Kind kind = Kind::DeckChanged;
  CardCore* card = nullptr;
  int index = -1;
  bool played = false;
  bool leaving = false;
};

// The battle deck (a queue: drawn from the front, returned cards go to the back), the hand, and
// the paid draw with its locks. Plain rules: each call applies at once and reports what it did.
// Every card the battle makes is kept until the battle ends, so a card an effect still holds is
// never freed under it; a card is in the hand exactly while `cards` lists it.
class PlayerHand {
 public:
  // The battle as the hand sees it.
  class Battle : public CardCore::Battle {
   public:
    virtual bool AnyFighterHasTag(CardTag tag) const = 0;
    virtual bool AnyLivingHeroHasTag(CardTag tag) const = 0;
    virtual bool AnyLivingEnemyHasTag(CardTag tag) const = 0;
    // Whether any hero of the crew holds a weapon.
    virtual bool CrewArmed() const = 0;
    virtual PlayerMana* Mana() = 0;
    // The run's deck as records (a name without one is left out, and said so).
    virtual std::vector<CardDataPtr> DeckRecords() const = 0;
    // Whether the paid draw gives a random card for sale instead of the pile's next card.
    virtual bool DrawIsRandom() const = 0;
    // A random card of those for sale; none without a catalog.
    virtual CardDataPtr CardForSale() = 0;
    virtual std::vector<CardDataPtr> AllWeapons() const = 0;
    // Every fighter's hooks for a card made in the hand.
    virtual void CardCreated(CardCore& card) = 0;
    // Every fighter's hooks for a discarded card; false keeps it out of the pile.
    virtual bool CardDiscarded(CardCore& card) = 0;
  };

  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnHandEvent(const PlayerHandEvent& event) = 0;
  };

  // Paces the starting deal for whoever watches it; without one the deal is made at once.
  class Dealer {
   public:
    virtual ~Dealer() = default;
    // Deals up to `total` cards through DealOne, then reports HandSettled through HandSettled().
    virtual void Deal(int total) = 0;
  };

  explicit PlayerHand(Battle& battle) : battle_(&battle) {}
  PlayerHand(const PlayerHand&) = delete;
  PlayerHand& operator=(const PlayerHand&) = delete;

  std::vector<CardDataPtr> deck;
  std::vector<CardCore*> cards;
  std::vector<std::string> drawLocks;
  bool lockDrawCardNextTurn = false;
  int discardedThisTurn = 0;
  int discardedThisBattle = 0;

  void Subscribe(Listener& listener);
  void Unsubscribe(Listener& listener);
  void SetDealer(Dealer* dealer) { dealer_ = dealer; }

  void CreateDeck();
  // The next card of a deal: false once the pile is empty.
  bool DealOne();
  void HandSettled() { Emit(PlayerHandEvent::Kind::HandSettled); }
  // The dealer's deal is over: the hand is whole and settled.
  void EndDeal() {
    dealing_ = false;
    HandSettled();
  }
  // While a dealer is still dealing, the hand is not yet whole.
  bool IsDealing() const { return dealing_; }
  // Up to `total` cards dealt at once (a short pile gives what it has), and the deal over.
  void DealAtOnce(int total);
  std::vector<CardCore*> DrawCard(int total);
  void DrawAtCost();
  bool CanDraw() const;
  int GetMaxHandSize() const;
  bool HandLocked() const;
  void AddDrawLock(const std::string& name);
  void RemoveDrawLock(const std::string& name);
  PlayerMana* Mana() const { return battle_->Mana(); }
  bool IsDrawButtonUsable() const;

  CardCore* CreateCard(const CardDataPtr& record, CardCore::SOURCE source, bool forced, int index = -1);
  CardCore* CreateCopy(CardCore& card);
  void AddToDeck(const CardDataPtr& record);
  void AddRangeToDeck(const std::vector<CardDataPtr>& records);
  void RemoveFromDeck(int index);
  void RemoveRangeFromDeck(int index, int count);
  // Takes the card out of the hand; a played card is kept for the turn's effects to read.
  void RemoveCard(CardCore& card, bool played);
  std::vector<CardCore*> GetHandCopy() const { return cards; }

  void Discard(int total);
  void Discard(CardCore& card);
  void Discard(CardData::COLOR colour);
  void Discard(const std::vector<CardCore*>& list);

  void RandomiseCards(int total);
  void RandomiseCards(const std::string& cardName);
  void RandomiseIntoWeapons(const std::vector<int>& positions);
  void RandomReduceCost(int total);
  void RandomIncreaseCost(int total);
  void RandomIncreaseCost(CardData::COLOR colour);
  void RandomReduceDamage(int total);

  // PlayerState calls this after the energy refill and the crew's own turn start, with the turn
  // number already raised.
  void OnTurnStart(int turn);
  void OnTurnEnd();
  void OnDamageTaken(int damage);
  void OnBlock();
  void Reshuffle();

  int IndexOf(const CardCore& card) const;
  bool Holds(const CardCore& card) const { return IndexOf(card) >= 0; }
  size_t HandSize() const { return cards.size(); }
  CardCore* GetCard(size_t index) const { return cards[index]; }
  // The card object behind a card of this battle, to share with its view.
  std::shared_ptr<CardCore> Share(const CardCore& card) const;

 private:
  void Emit(PlayerHandEvent::Kind kind, CardCore* card = nullptr, int index = -1, bool played = false,
            bool leaving = false);
  void StartDeal(int total);
  void Replace(CardCore& card, const CardDataPtr& record);
  Battle* battle_;
  Dealer* dealer_ = nullptr;
  bool dealing_ = false;
  std::vector<Listener*> listeners_;
  std::vector<std::shared_ptr<CardCore>> made_;
};

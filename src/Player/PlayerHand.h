#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Cards/CardCore.h"
#include "Cards/CardData.h"
#include "Cards/CardTag.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class SaveData;
class PlayerState;
class PlayerMana;
class TutorialPopup;

// The battle deck (a queue: drawn from the front, returned cards go to the back), the hand, and
// the paid draw with its locks.
class PlayerHand : public engine::Behaviour {
 public:
  std::vector<CardDataPtr> deck;
  std::vector<engine::Ref<CardCore>> cards;
  std::vector<std::string> drawLocks;
  bool lockDrawCardNextTurn = false;
  int discardedThisTurn = 0;
  int discardedThisBattle = 0;
  SaveData* saveData = nullptr;
  engine::Ref<PlayerState> playerState;

  engine::Ref<engine::Node> drawCardButton;
  engine::Ref<engine::Node> lockIcon;
  engine::Ref<engine::Node> deckText;
  engine::Ref<engine::Node> deckImage;
  engine::Ref<TutorialPopup> drawCardTutorial;
  // Makes a card object under the hand container; the scene supplies it.
  std::function<CardCore*(engine::Node& parent)> cardPrefab;
  engine::Ref<engine::Node> handParent;
  float canvasWidth = 576;
  engine::Ref<engine::Node> poofFx;  // template

  void Start() override;

  void CreateDeck();
  engine::Routine DrawStartingHand(int total);
  std::vector<CardCore*> DrawCard(int total);
  void DrawAtCost();
  bool CanDraw() const;
  int GetMaxHandSize() const;
  bool HandLocked() const;
  void AddDrawLock(const std::string& name);
  void RemoveDrawLock(const std::string& name);
  void UpdateDrawButton();
  // The energy pool of the battle the hand belongs to; none without a player's turn.
  PlayerMana* Mana() const;
  bool IsDrawButtonUsable() const;

  CardCore* CreateCard(const CardDataPtr& record, CardCore::SOURCE source, bool forced, int index = -1);
  CardCore* CreateCopy(CardCore& card);
  void AddToDeck(const CardDataPtr& record);
  void AddRangeToDeck(const std::vector<CardDataPtr>& records);
  void RemoveFromDeck(int index);
  void RemoveRangeFromDeck(int index, int count);
  // Takes the card out of the hand; a played card is kept, hidden under `keepUnder`, instead of
  // being destroyed.
  void RemoveCard(CardCore& card, engine::Node* keepUnder = nullptr);
  std::vector<CardCore*> GetHandCopy() const;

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

  void OnTurnStart(int turn);
  void OnTurnEnd();
  void OnDamageTaken(int damage);
  void OnBlock();
  void Reshuffle();

  engine::Vec2 GetCardPosition(int index) const;
  void UpdateHandPositions();
  void UpdateDeckText();
  int IndexOf(const CardCore& card) const;
  size_t HandSize() const { return cards.size(); }
  CardCore* GetCard(size_t index) const { return cards[index].Get(); }

 private:
  engine::Routine DiscardAnimation(engine::Ref<CardCore> card, bool leaving);
  void Replace(CardCore& card, const CardDataPtr& record);
  bool AnyFighterHasTag(CardTag tag) const;
  int shownDeckCount_ = -1;
};

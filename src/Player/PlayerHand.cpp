/*
 * Keeps a battle's draw pile and hand, and applies the rules on hand size, draw locks and
 * discards. The pile holds data records; CreateCard turns a record into a CardCore that made_
 * keeps alive, while cards holds plain pointers in hand order. Changes are announced to the
 * listeners through Emit. Card hooks may call back in and change the hand, so the turn and damage
 * loops run over copies. Turn 1 builds the pile and starts the deal, and battle_ must be set
 * before, as it is used without a test.
 */
#include "Player/PlayerHand.h"

#include <algorithm>

#include "Cards/CardEffect.h"
#include "Player/PlayerMana.h"
#include "Utils/IListExtensions.h"
#include "engine/core/Random.h"

void PlayerHand::Subscribe(Listener& listener) {
  // A second subscription is ignored, so a listener doesn't get the same event twice.
  if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
    listeners_.push_back(&listener);
}

void PlayerHand::Unsubscribe(Listener& listener) {
  std::erase(listeners_, &listener);
}

void PlayerHand::Emit(PlayerHandEvent::Kind kind, CardCore* card, int index, bool played, bool leaving) {
  const PlayerHandEvent event{kind, card, index, played, leaving};
  // Goes by index and reads the size each time, so a listener that subscribes during an event
  // neither breaks the loop nor misses the event.
  for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->OnHandEvent(event);
}

int PlayerHand::GetMaxHandSize() const {
  // The enemies' tag is tested first, so the limit is 4 even when a hero has the tag for 9.
  if (battle_->AnyLivingEnemyHasTag("RESTRICT_HAND_SIZE")) return 4;
  if (battle_->AnyLivingHeroHasTag("INCREASE_HAND_SIZE")) return 9;
  return 7;
}

bool PlayerHand::CanDraw() const {
  return static_cast<int>(cards.size()) < GetMaxHandSize() && !deck.empty();
}

// True when the crew is unarmed and the hand holds no weapon. DrawCard then looks for a weapon in
// the pile.
bool PlayerHand::HandLocked() const {
  if (battle_->CrewArmed()) return false;
  for (const CardCore* card : cards)
    if (card->cardData && card->cardData->GetCardType() == CardData::TYPE::WEAPON) return false;
  return true;
}

void PlayerHand::CreateDeck() {
  for (auto& record : battle_->DeckRecords()) deck.push_back(std::move(record));
  IListExtensions::Shuffle(deck);
  Emit(PlayerHandEvent::Kind::DeckChanged);
}

void PlayerHand::StartDeal(int total) {
  if (dealer_) {
    // Set before the dealer is called, so the deal already counts as running inside Deal.
    dealing_ = true;
    dealer_->Deal(total);
    return;
  }
  DealAtOnce(total);
}

void PlayerHand::DealAtOnce(int total) {
  // DealOne does the work inside the condition, and its first false ends the loop: a deal of 5
  // from a pile of 3 gives at most three cards.
  for (int i = 0; i < total && DealOne(); ++i) {
  }
  EndDeal();
}

bool PlayerHand::DealOne() {
  // Each card leaves the pile as it is dealt (a card with no room in the hand is lost all the
  // same), so a draw between two deals takes the next card. A short pile gives what it has.
  if (deck.empty()) return false;
  // The record is copied out first, because removing the entry would leave nothing to create the
  // card from.
  CardDataPtr record = deck.front();
  RemoveFromDeck(0);
  CreateCard(record, CardCore::SOURCE::DECK, false);
  return true;
}

std::vector<CardCore*> PlayerHand::DrawCard(int total) {
  std::vector<CardCore*> created;
  for (int n = 0; n < total; ++n) {
    // Unlike in DealOne, a full hand leaves the card in the pile. The test is made for each card,
    // since the limit depends on who is alive and which tags they have.
    if (!CanDraw()) continue;
    size_t index = 0;
    // A locked hand takes the first weapon in the pile: with two items on top of a weapon the
    // index is 2. Without a weapon it stays 0, the top card.
    if (HandLocked()) {
      for (size_t i = 0; i < deck.size(); ++i) {
        if (deck[i] && deck[i]->GetCardType() == CardData::TYPE::WEAPON) {
          index = i;
          break;
        }
      }
    }
    CardDataPtr record = deck[index];
    CardCore* card = CreateCard(record, CardCore::SOURCE::DECK, false);
    deck.erase(deck.begin() + static_cast<std::ptrdiff_t>(index));
    Emit(PlayerHandEvent::Kind::DeckChanged);
    if (card) created.push_back(card);
  }
  return created;
}

bool PlayerHand::IsDrawButtonUsable() const {
  const PlayerMana* mana = Mana();
  return CanDraw() && drawLocks.empty() && mana && mana->energy > 0;
}

void PlayerHand::AddDrawLock(const std::string& name) {
  drawLocks.push_back(name);
  Emit(PlayerHandEvent::Kind::LocksChanged);
}

void PlayerHand::RemoveDrawLock(const std::string& name) {
  // Removes one entry of the name, so a lock added twice still holds after one removal. OnTurnEnd,
  // by contrast, clears all the "temp" ones.
  auto it = std::find(drawLocks.begin(), drawLocks.end(), name);
  if (it != drawLocks.end()) drawLocks.erase(it);
  Emit(PlayerHandEvent::Kind::LocksChanged);
}

void PlayerHand::DrawAtCost() {
  PlayerMana* mana = Mana();
  if (!CanDraw() || !mana || mana->energy <= 0 || !drawLocks.empty()) return;
  mana->ReduceMana(1);
  // The random draw takes an offered card and leaves the pile as it is, though CanDraw above still
  // asks for a pile that isn't empty.
  if (battle_->DrawIsRandom()) {
    if (CardDataPtr offer = battle_->CardForSale()) CreateCard(offer, CardCore::SOURCE::OTHER, false);
  } else {
    DrawCard(1);
  }
  Emit(PlayerHandEvent::Kind::DrewAtCost);
  if (mana->energy == 0) HandSettled();
  // With this tag one paid draw blocks the next until OnTurnEnd clears the lock.
  if (battle_->AnyFighterHasTag("RESTRICT_DRAW_CARD")) AddDrawLock("temp");
  Emit(PlayerHandEvent::Kind::LocksChanged);
}

// Returns null without a record or, unless forced, when the hand is full. An index from 0 to the
// hand's size inserts the card there; any other value, such as -1, appends it.
CardCore* PlayerHand::CreateCard(const CardDataPtr& record, CardCore::SOURCE source, bool forced, int index) {
  if (!record) return nullptr;
  if (!forced && static_cast<int>(cards.size()) >= GetMaxHandSize()) return nullptr;
  CardCore* card = made_.emplace_back(std::make_shared<CardCore>()).get();
  card->Init(record, source, battle_);
  // Listeners and the created hooks get the card before it is in the hand, so IndexOf would give
  // -1 for it here. CardCreated follows with its real position.
  Emit(PlayerHandEvent::Kind::CardCreating, card);
  card->RunCreatedHooks();
  if (index >= 0 && index <= static_cast<int>(cards.size())) {
    cards.insert(cards.begin() + index, card);
  } else {
    cards.push_back(card);
  }
  Emit(PlayerHandEvent::Kind::CardCreated, card, IndexOf(*card));
  battle_->CardCreated(*card);
  Emit(PlayerHandEvent::Kind::HandChanged);
  return card;
}

CardCore* PlayerHand::CreateCopy(CardCore& card) {
  // The record alone would give a fresh card, so the current cost, damage, charges and colour are
  // carried over below. SOURCE::OTHER keeps a discarded copy from adding its record to the pile.
  CardCore* copy = CreateCard(card.cardData, CardCore::SOURCE::OTHER, false);
  if (!copy) return nullptr;
  copy->SetCost(card.GetCost());
  copy->SetDamage(card.damage);
  copy->SetCharges(card.charges);
  copy->ChangeColor(card.color);
  Emit(PlayerHandEvent::Kind::CardCopied, copy);
  return copy;
}

void PlayerHand::AddToDeck(const CardDataPtr& record) {
  if (!record) return;
  deck.push_back(record);
  Emit(PlayerHandEvent::Kind::DeckChanged);
}

void PlayerHand::AddRangeToDeck(const std::vector<CardDataPtr>& records) {
  for (const auto& record : records)
    if (record) deck.push_back(record);
  Emit(PlayerHandEvent::Kind::DeckChanged);
}

void PlayerHand::RemoveFromDeck(int index) {
  if (index < 0 || index >= static_cast<int>(deck.size())) return;
  deck.erase(deck.begin() + index);
  Emit(PlayerHandEvent::Kind::DeckChanged);
}

void PlayerHand::RemoveRangeFromDeck(int index, int count) {
  if (index < 0 || index >= static_cast<int>(deck.size()) || count <= 0) return;
  // Clamped to the pile: index 3 and count 5 in a pile of 6 remove the last three.
  const int end = std::min(index + count, static_cast<int>(deck.size()));
  deck.erase(deck.begin() + index, deck.begin() + end);
  Emit(PlayerHandEvent::Kind::DeckChanged);
}

int PlayerHand::IndexOf(const CardCore& card) const {
  for (size_t i = 0; i < cards.size(); ++i)
    if (cards[i] == &card) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<CardCore> PlayerHand::Share(const CardCore& card) const {
  // Searches from the newest card back and also finds cards that have left the hand. A card this
  // hand didn't make gives null.
  for (auto it = made_.rbegin(); it != made_.rend(); ++it)
    if (it->get() == &card) return *it;
  return nullptr;
}

// Takes the card out without discard hooks, counters or a return to the pile. The event carries
// the position it had, or -1 if it wasn't in the hand.
void PlayerHand::RemoveCard(CardCore& card, bool played) {
  const int index = IndexOf(card);
  if (index >= 0) cards.erase(cards.begin() + index);
  Emit(PlayerHandEvent::Kind::CardRemoved, &card, index, played);
  Emit(PlayerHandEvent::Kind::HandChanged);
}

void PlayerHand::Discard(CardCore& card) {
  // A nested effect may already have discarded, equipped or replaced it.
  if (!Holds(card)) return;
  bool mayLeave = true;
  if (card.cardData) {
    // Holding the record keeps its effect list alive even if a hook gives the card other data.
    CardDataPtr record = card.cardData;
    if (::Battle* battle = battle_->HookBattle())
      for (const auto& effect : record->GetEffects())
        if (effect) mayLeave = effect->OnDiscarded(*battle, card) && mayLeave;
  }
  // Counted even when an effect keeps the card in the hand.
  discardedThisTurn += 1;
  discardedThisBattle += 1;
  if (mayLeave) {
    const int index = IndexOf(card);
    if (index >= 0) cards.erase(cards.begin() + index);
  }
  const bool allYes = battle_->CardDiscarded(card);
  // Two separate answers: the effects decide whether the card leaves the hand, while the battle's
  // answer decides only whether its record returns to the pile. Cards that didn't come from the
  // pile never add to it here.
  if (mayLeave && allYes && card.source == CardCore::SOURCE::DECK && card.cardData) AddToDeck(card.cardData);
  Emit(PlayerHandEvent::Kind::CardDiscarded, &card, -1, false, mayLeave);
  Emit(PlayerHandEvent::Kind::HandChanged);
}

void PlayerHand::Discard(int total) {
  for (int i = 0; i < total; ++i) {
    if (cards.empty()) return;
    // Picked anew each time, because the discard before may have changed the hand in any way. The
    // upper bound is exclusive, so the result is a valid index.
    const int index = engine::Random::Range(0, static_cast<int>(cards.size()));
    Discard(*cards[static_cast<size_t>(index)]);
  }
}

void PlayerHand::Discard(CardData::COLOR colour) {
  std::vector<CardCore*> matching;
  for (CardCore* card : cards)
    if (card->color == colour) matching.push_back(card);
  if (matching.empty()) return;
  Discard(*matching[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(matching.size())))]);
}

void PlayerHand::Discard(const std::vector<CardCore*>& list) {
  // Copied because the discards may change the caller's list. Cards that have left the hand
  // meanwhile are passed over by the Holds test.
  const std::vector<CardCore*> copy = list;
  for (CardCore* card : copy)
    if (card) Discard(*card);
}

void PlayerHand::Replace(CardCore& card, const CardDataPtr& record) {
  if (!record) return;
  const int index = IndexOf(card);
  if (index < 0) return;
  cards.erase(cards.begin() + index);
  Emit(PlayerHandEvent::Kind::CardReplaced, &card, index);
  // Forced, so a hand over its limit still gets the new card, and at the old index, so the other
  // cards keep their places. This doesn't count as a discard.
  CreateCard(record, CardCore::SOURCE::OTHER, true, index);
}

void PlayerHand::RandomiseCards(int total) {
  std::vector<CardCore*> copy = GetHandCopy();
  IListExtensions::Shuffle(copy);
  // A negative total becomes 0, and one above the hand size takes the whole hand.
  const size_t n = std::min(static_cast<size_t>(std::max(total, 0)), copy.size());
  copy.resize(n);
  for (CardCore* card : copy)
    if (CardDataPtr offer = battle_->CardForSale()) Replace(*card, offer);
}

void PlayerHand::RandomiseCards(const std::string& cardName) {
  std::vector<CardCore*> matching;
  for (CardCore* card : cards)
    if (card->cardData && card->cardData->GetName() == cardName) matching.push_back(card);
  for (CardCore* card : matching)
    if (CardDataPtr offer = battle_->CardForSale()) Replace(*card, offer);
}

void PlayerHand::RandomiseIntoWeapons(const std::vector<int>& positions) {
  const std::vector<CardDataPtr> weapons = battle_->AllWeapons();
  if (weapons.empty()) return;
  for (int p : positions) {
    // Position p gets entry p of the weapon list, so a position beyond either the hand or that
    // list is skipped.
    if (p < 0 || p >= static_cast<int>(cards.size()) || p >= static_cast<int>(weapons.size())) continue;
    Replace(*cards[static_cast<size_t>(p)], weapons[static_cast<size_t>(p)]);
  }
}

namespace {

// Up to `total` cards of `pool`, shuffled with the game's generator.
std::vector<CardCore*> Some(std::vector<CardCore*> pool, int total) {
  // The pool is passed by value, so shuffling and cutting it leaves the hand's order alone.
  IListExtensions::Shuffle(pool);
  pool.resize(std::min(static_cast<size_t>(std::max(total, 0)), pool.size()));
  return pool;
}

}  // namespace

void PlayerHand::RandomReduceCost(int total) {
  std::vector<CardCore*> pool;
  // Item cards are left out, here and in the increase by total; the increase by colour includes
  // them.
  for (CardCore* card : cards)
    if (card->cardData && card->cardData->GetCardType() != CardData::TYPE::ITEM) pool.push_back(card);
  for (CardCore* card : Some(std::move(pool), total)) card->ReduceCost(1);
}

void PlayerHand::RandomIncreaseCost(int total) {
  std::vector<CardCore*> pool;
  for (CardCore* card : cards)
    if (card->cardData && card->cardData->GetCardType() != CardData::TYPE::ITEM) pool.push_back(card);
  for (CardCore* card : Some(std::move(pool), total)) card->IncreaseCost(1);
}

void PlayerHand::RandomIncreaseCost(CardData::COLOR colour) {
  std::vector<CardCore*> pool;
  for (CardCore* card : cards)
    if (card->color == colour) pool.push_back(card);
  if (pool.empty()) return;
  pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))]->IncreaseCost(1);
}

void PlayerHand::RandomReduceDamage(int total) {
  std::vector<CardCore*> pool;
  for (CardCore* card : cards)
    if (card->cardData && card->cardData->GetCardType() == CardData::TYPE::WEAPON) pool.push_back(card);
  for (CardCore* card : Some(std::move(pool), total)) card->ReduceDamage(1);
}

void PlayerHand::OnTurnStart(int turn) {
  discardedThisTurn = 0;
  // Runs before the draw, so a card drawn this turn doesn't get this turn's start hook.
  for (CardCore* card : GetHandCopy()) card->OnTurnStart();
  if (turn == 1) {
    CreateDeck();
    int total = 5;
    // The tag for three wins when both are present, since the one for six is tested only without
    // it.
    if (battle_->AnyFighterHasTag("START_DRAW_THREE")) {
      total = 3;
    } else if (battle_->AnyLivingHeroHasTag("STARTING_HAND_PLUS_ONE")) {
      total = 6;
    }
    StartDeal(total);
  } else {
    DrawCard(1);
    HandSettled();
  }
  // Applied after the turn's own draw, which ignores locks, so it blocks only paid draws. The flag
  // is cleared at once and the lock lasts until OnTurnEnd.
  if (lockDrawCardNextTurn) {
    lockDrawCardNextTurn = false;
    AddDrawLock("temp");
  }
  Emit(PlayerHandEvent::Kind::LocksChanged);
}

void PlayerHand::OnTurnEnd() {
  std::erase(drawLocks, std::string("temp"));
  Emit(PlayerHandEvent::Kind::TurnEnded);
  for (CardCore* card : GetHandCopy()) card->OnTurnEnd();
  // Comes last, so the cards have had their end-of-turn hooks before the hand is cleared.
  if (battle_->AnyFighterHasTag("RESHUFFLE")) Reshuffle();
}

void PlayerHand::OnDamageTaken(int damage) {
  for (CardCore* card : GetHandCopy()) card->OnDamageTaken(damage);
}

void PlayerHand::OnBlock() {
  for (CardCore* card : GetHandCopy()) card->OnBlock();
}

void PlayerHand::Reshuffle() {
  for (CardCore* card : cards) {
    // Only cards from the pile go back into it; copies and offered cards are simply dropped with
    // the hand. The two new cards are dealt from the shuffled result, so a returned card can come
    // straight back.
    if (card->source == CardCore::SOURCE::DECK && card->cardData) deck.push_back(card->cardData);
    Emit(PlayerHandEvent::Kind::CardCleared, card);
  }
  cards.clear();
  IListExtensions::Shuffle(deck);
  Emit(PlayerHandEvent::Kind::DeckChanged);
  Emit(PlayerHandEvent::Kind::HandChanged);
  StartDeal(2);
}

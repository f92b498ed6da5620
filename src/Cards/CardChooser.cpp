/*
 * Runs a choice of up to three cards from offer to pick. Discover and Reward fill the offer and
 * open it; Choose hands over the card, empties the offer and closes. Discovered cards leave the
 * draw pile while on offer, so Choose must put the rest back.
 */
#include "Cards/CardChooser.h"

#include <algorithm>

#include "Player/PlayerHand.h"

void CardChooser::Subscribe(Listener& listener) {
  if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
    listeners_.push_back(&listener);
}

void CardChooser::Unsubscribe(Listener& listener) {
  std::erase(listeners_, &listener);
}

void CardChooser::Emit(CardChooserEvent::Kind kind) {
  for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->OnChooserEvent(CardChooserEvent{kind});
}

void CardChooser::Open(MODE mMode) {
  mode = mMode;
  // State is set before the event, so listeners see the chooser as open.
  open_ = true;
  Emit(CardChooserEvent::Kind::Opened);
}

void CardChooser::Close() {
  open_ = false;
  Emit(CardChooserEvent::Kind::Closed);
}

void CardChooser::Discover(std::function<void(CardCore*)> then) {
  PlayerHand& hand = battle_->ChooserHand();
  const size_t n = std::min<size_t>(3, hand.deck.size());
  cards.clear();
  if (n == 0) {
    // Nothing to take and no cancel: never stay open, and never call back.
    Close();
    return;
  }
  callback_ = std::move(then);
  cards.assign(hand.deck.begin(), hand.deck.begin() + static_cast<std::ptrdiff_t>(n));
  hand.RemoveRangeFromDeck(0, static_cast<int>(n));
  Open(MODE::DISCOVER);
}

void CardChooser::Reward() {
  // Drops a callback left from an earlier Discover; a reward has none to call.
  callback_ = nullptr;
  cards.clear();
  std::vector<CardDataPtr> items = battle_->RewardItems(3);
  if (items.empty()) {
    Close();
    return;
  }
  if (items.size() > 3) items.resize(3);
  cards = std::move(items);
  Open(MODE::REWARD);
}

void CardChooser::Choose(int index) {
  if (index < 0 || static_cast<size_t>(index) >= cards.size() || !IsOpen()) return;
  // A copy, because the offer is changed below while the card is still needed.
  const CardDataPtr chosen = cards[static_cast<size_t>(index)];
  PlayerHand& hand = battle_->ChooserHand();
  if (mode == MODE::REWARD) {
    if (chosen->GetDisplayName() == "Coin") {
      battle_->AddCoin();
    } else {
      hand.CreateCard(chosen, CardCore::SOURCE::OTHER, true);
    }
    cards.clear();
    Close();
    return;
  }
  CardCore* created = hand.CreateCard(chosen, CardCore::SOURCE::DECK, true);
  // Offered A, B, C and index 1, B goes to the hand and A and C return to the pile.
  cards.erase(cards.begin() + index);
  hand.AddRangeToDeck(cards);
  cards.clear();
  // Taken out first: the callback may open the chooser again.
  std::function<void(CardCore*)> done = std::move(callback_);
  // A moved-from function has no guaranteed value, so it is emptied explicitly.
  callback_ = nullptr;
  // Closing after the callback would shut an offer the callback had just opened.
  Close();
  if (done) done(created);
}

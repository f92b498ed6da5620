/*
 * Carries one round from bet to result, moving forward through its phases and never back. Each
 * move first checks the phase and returns false when it comes out of turn. Cards leave the front
 * of deck_ for a hand, and Settle alone changes the credits.
 */
#include "Shop/BlackJack.h"

#include <algorithm>

#include "Data/SaveData.h"
#include "Data/SaveJson.h"
#include "Utils/IListExtensions.h"

BlackJack::BlackJack(SaveData& saveData, std::vector<PlayingCardDataPtr> cards, Settled settled)
    : saveData_(saveData), deck_(std::move(cards)), settled_(std::move(settled)) {}

bool BlackJack::SetBet(int amount) {
  if (phase_ != Phase::BETTING) return false;
  // With 12 credits, 5 and 10 pass, 7 is no whole step, and 15 is more than the run holds.
  if (amount < kBetStep || amount % kBetStep != 0 || amount > saveData_.GetData().credits) return false;
  bet_ = amount;
  return true;
}

void BlackJack::StackDeck(std::vector<PlayingCardDataPtr> cards) {
  if (phase_ != Phase::BETTING) return;
  deck_ = std::move(cards);
  stacked_ = true;
}

bool BlackJack::Draw(std::vector<PlayingCardDataPtr>& hand) {
  if (deck_.empty()) return false;
  hand.push_back(deck_.front());
  deck_.erase(deck_.begin());
  return true;
}

bool BlackJack::Deal() {
  if (phase_ != Phase::BETTING) return false;
  // Shuffled as the round is dealt, so opening the table draws nothing.
  if (!stacked_) IListExtensions::Shuffle(deck_);
  phase_ = Phase::PLAYING;
  Draw(dealer_);
  Draw(player_);
  if (PlayerScore() > 21) Settle(false);
  return true;
}

bool BlackJack::Hit() {
  // The draw sits in the condition after the phase check, so a refused hit takes no card.
  if (phase_ != Phase::PLAYING || !Draw(player_)) return false;
  if (PlayerScore() > 21) Settle(false);
  return true;
}

bool BlackJack::Stick() {
  if (phase_ != Phase::PLAYING) return false;
  // The score is tested before each draw: at 16 the dealer takes another card, at 17 the deck is
  // left alone.
  while (DealerScore() <= 16 && Draw(dealer_)) {
  }
  const int dealer = DealerScore();
  Settle(dealer > 21 || dealer < PlayerScore());
  return true;
}

void BlackJack::Settle(bool won) {
  int& credits = saveData_.GetData().credits;
  if (won) {
    SaveJson::AddCount(credits, bet_);
  } else {
    // Never below 0, even for the starting bet of a run holding less than 5.
    credits = std::max(credits - bet_, 0);
  }
  // Credits and phase are both final before the callback runs, so the owner can save from inside
  // it.
  phase_ = won ? Phase::WON : Phase::LOST;
  if (settled_) settled_(*this);
}

int BlackJack::GetScore(const std::vector<int>& values) {
  // Aces wait for the second pass, so their place in the hand does not matter: 11, 9, 5 adds up to
  // 14 first, and the ace then counts 1 for 15.
  int total = 0;
  for (int value : values)
    if (value != 11) total += value;
  for (int value : values)
    if (value == 11) total += total + 11 <= 21 ? 11 : 1;
  return total;
}

int BlackJack::GetScore(const std::vector<PlayingCardDataPtr>& hand) {
  std::vector<int> values;
  values.reserve(hand.size());
  for (const auto& card : hand)
    if (card) values.push_back(card->GetValue());
  return GetScore(values);
}

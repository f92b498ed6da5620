#pragma once

#include <functional>
#include <vector>

#include "Data/PlayingCardData.h"

class SaveData;

// One round of blackjack against the dealer, bought as a voucher: a bet in steps of 5 within the
// run's credits, the deal (the dealer's card, then the player's), hits, and the dealer drawing to
// 17 once the player sticks; ties go to the dealer. The result's credits go into the run the moment
// the round is decided (a win adds the bet, a loss takes it, never below 0).
class BlackJack {
 public:
  static constexpr int kBetStep = 5;

  // Betting until the deal, playing until the player busts or sticks, then the result.
  enum class Phase { BETTING, PLAYING, WON, LOST };
  // Told once, when the round is decided and its credits are in the run (the owner saves).
  using Settled = std::function<void(const BlackJack& round)>;

  // A round over the full deck `cards`, not yet shuffled: nothing is drawn until the deal.
  BlackJack(SaveData& saveData, std::vector<PlayingCardDataPtr> cards, Settled settled = {});

  // Where the round stands; WON or LOST is its result.
  Phase GetPhase() const { return phase_; }
  // Whether the round is decided and its credits are in the run.
  bool IsSettled() const { return phase_ == Phase::WON || phase_ == Phase::LOST; }
  // The cards still to deal: the full deck before the deal.
  const std::vector<PlayingCardDataPtr>& Deck() const { return deck_; }
  // The cards dealt to each side, in the order dealt.
  const std::vector<PlayingCardDataPtr>& PlayerHand() const { return player_; }
  const std::vector<PlayingCardDataPtr>& DealerHand() const { return dealer_; }
  // Each side's score as `GetScore` counts it.
  int PlayerScore() const { return GetScore(player_); }
  int DealerScore() const { return GetScore(dealer_); }
  // Whether the player lost by going over 21.
  bool Busted() const { return phase_ == Phase::LOST && PlayerScore() > 21; }

  // The credits at stake: 5 until changed.
  int Bet() const { return bet_; }
  // Sets the bet while betting: a step of 5, at least 5 and at most the credits. False (unchanged)
  // for any other amount.
  bool SetBet(int amount);
  bool RaiseBet() { return SetBet(bet_ + kBetStep); }
  bool LowerBet() { return SetBet(bet_ - kBetStep); }
  // The next deal takes these cards in this order instead of a shuffled deck (a stacked deck, for
  // tests and tools). Only while betting.
  void StackDeck(std::vector<PlayingCardDataPtr> cards);

  // Shuffles the deck (unless stacked) and deals the dealer's card, then the player's.
  bool Deal();
  // One more card for the player; over 21 loses the round at once. False when not playing or the
  // deck is empty.
  bool Hit();
  // The dealer draws while at 16 or less (an empty deck ends the draw), then the round is decided:
  // the player wins over a dealer above 21 or below the player's score.
  bool Stick();

  // Aces (11) count 11 while that keeps the total at 21 or less, else 1.
  static int GetScore(const std::vector<int>& values);
  static int GetScore(const std::vector<PlayingCardDataPtr>& hand);

 private:
  bool Draw(std::vector<PlayingCardDataPtr>& hand);
  void Settle(bool won);

  SaveData& saveData_;
  std::vector<PlayingCardDataPtr> deck_;
  std::vector<PlayingCardDataPtr> player_;
  std::vector<PlayingCardDataPtr> dealer_;
  Settled settled_;
  Phase phase_ = Phase::BETTING;
  int bet_ = kBetStep;
  bool stacked_ = false;
};

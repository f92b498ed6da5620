#pragma once

#include <functional>
#include <vector>

#include "Data/PlayingCardData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class PlayingCard;
class SaveData;

// One round of blackjack against the dealer, bought as a voucher: bet in steps of 5, hit or stand,
// the dealer draws to 17, ties go to the dealer. A win adds the bet to the run's credits, a loss
// takes it, and the shop saves the result at once. Each opening plays one round: a table opened
// again in the same visit is cleared and deals from a full, freshly shuffled deck.
// The component sits on an always-active root; `overlay` is the part shown while it is open.
class BlackJackOverlay : public engine::Behaviour {
 public:
  static constexpr int kBetStep = 5;

  SaveData* saveData = nullptr;
  engine::Ref<engine::Node> overlay;
  engine::Ref<engine::Node> betBox;
  engine::Ref<engine::Node> betText;
  engine::Ref<engine::Node> increaseButton;
  engine::Ref<engine::Node> decreaseButton;
  engine::Ref<engine::Node> confirmButton;
  engine::Ref<engine::Node> creditsText;
  engine::Ref<engine::Node> dealerScoreText;
  engine::Ref<engine::Node> playerScoreText;
  engine::Ref<engine::Node> currentBetText;
  // Makes one card view in a row (the card view template).
  std::function<PlayingCard*(engine::Node& parent)> cardPrefab;
  engine::Ref<engine::Node> hitButton;
  engine::Ref<engine::Node> stickButton;
  engine::Ref<engine::Node> playerContainer;
  engine::Ref<engine::Node> dealerContainer;
  engine::Ref<engine::Node> deckImage;
  engine::Ref<engine::Node> bustText;
  engine::Ref<engine::Node> victoryText;
  engine::Ref<engine::Node> winningsBox;
  engine::Ref<engine::Node> winningsText;
  engine::Ref<engine::Node> leaveButton;

  std::vector<PlayingCardDataPtr> deck;
  std::vector<engine::Ref<PlayingCard>> playerHand;
  std::vector<engine::Ref<PlayingCard>> dealerHand;
  int bet = kBetStep;

  void Start() override;

  void Open();
  void Leave();
  bool IsOpen() const;
  void UpdateBet(int increment);
  void ConfirmBet();
  void Hit();
  void Stick();
  static int GetScore(const std::vector<engine::Ref<PlayingCard>>& hand);
  // The same count over card values: aces (11) count 11 while that keeps the total at 21 or less.
  static int GetScore(const std::vector<int>& values);

 private:
  engine::Routine OpeningDeal();
  engine::Routine HitRoutine();
  engine::Routine DealerTurn();
  engine::Routine Win();
  engine::Routine Lose();
  void LoadDeck();
  // Back to betting: no cards on the table, the bet at 5, no result shown.
  void ClearTable();
  // The round's credits are in the run: show them and save.
  void Settled();
  void Deal(engine::Node& row, std::vector<engine::Ref<PlayingCard>>& hand);
  void RefreshScores();
  void RefreshCredits();
  void EnablePlay(bool enabled);
};

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Data/PlayingCardData.h"
#include "Shop/BlackJack.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class PlayingCard;
class SaveData;

// The blackjack table's view of one `BlackJack` round the shop opened: the bet box, the cards
// sliding from the deck into the two rows, the scores, and the result with its sounds. The round
// applies each move at once; the table shows it at its own pace (the deal's two cards 0.3 s apart,
// the dealer's draws a second apart, the winnings a second after the result). Each opening shows
// a new round on a clear table.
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

  // The cards shown so far (the round may hold more, still to be shown).
  std::vector<engine::Ref<PlayingCard>> playerHand;
  std::vector<engine::Ref<PlayingCard>> dealerHand;

  void Start() override;

  // Shows `round` on a clear table, waiting for the bet.
  void Open(std::shared_ptr<BlackJack> round);
  // The round shown; null when none (or the shop that held it is gone).
  BlackJack* Round() const { return round_.lock().get(); }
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
  engine::Routine ShowResult();
  // Back to betting: no cards on the table, the bet at 5, no result shown.
  void ClearTable();
  // The round's credits are in the run: show them and save.
  void Settled();
  // Shows the next card of the round's hand that is not shown yet; false when all are.
  bool ShowNext(engine::Node* row, std::vector<engine::Ref<PlayingCard>>& shown,
                const std::vector<PlayingCardDataPtr>& dealt);
  void RefreshScores();
  void RefreshCredits();
  void EnablePlay(bool enabled);
  std::weak_ptr<BlackJack> round_;
};

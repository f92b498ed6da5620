/*
 * Shows a round whose outcome the BlackJack object has already worked out. A button calls the
 * round, which changes at once, and a routine then brings the table up to date card by card. The
 * lengths of playerHand and dealerHand record how far the table has caught up with the round's own
 * hands. The round is held weakly, so the routines fetch it again after a wait instead of keeping
 * the pointer.
 */
#include "Shop/BlackJackOverlay.h"

#include <algorithm>

#include "AudioManager/AudioManager.h"
#include "Controller/InputGroup.h"
#include "Data/SaveData.h"
#include "Shop/PlayingCard.h"
#include "UI/Display.h"
#include "Utils/CardUtils.h"
#include "engine/core/World.h"

void BlackJackOverlay::Start() {
  Display::OnClick(hitButton, [this] { Hit(); });
  Display::OnClick(stickButton, [this] { Stick(); });
  Display::OnClick(confirmButton, [this] { ConfirmBet(); });
  Display::OnClick(increaseButton, [this] { UpdateBet(kBetStep); });
  Display::OnClick(decreaseButton, [this] { UpdateBet(-kBetStep); });
  Display::OnClick(leaveButton, [this] { Leave(); });
  RefreshScores();
}

void BlackJackOverlay::ClearTable() {
  // Routines of the previous round must stop before the hands are emptied, or one waking from its
  // wait would put a card on the new table.
  StopAllRoutines();
  for (auto* hand : {&playerHand, &dealerHand}) {
    for (const auto& card : *hand)
      if (card) GetWorld().Destroy(card->GetNode());
    hand->clear();
  }
  Display::Show(betBox, true);
  for (const auto& node :
       {dealerScoreText, playerScoreText, currentBetText, bustText, victoryText, winningsBox})
    Display::Show(node, false);
  Display::SetInteractable(hitButton, false);
  Display::SetInteractable(stickButton, false);
  RefreshScores();
}

void BlackJackOverlay::Open(std::shared_ptr<BlackJack> round) {
  // Only a weak reference is kept, so the caller has to hold the round for as long as it is
  // played.
  round_ = round;
  ClearTable();
  Display::Show(overlay, true);
  RefreshCredits();
  Display::SetText(betText, std::to_string(round ? round->Bet() : kBetStep));
}

void BlackJackOverlay::RefreshCredits() {
  const int credits = saveData ? saveData->GetData().credits : 0;
  Display::SetText(creditsText, CardUtils::Translate("CREDITS") + ": " + std::to_string(credits));
}

void BlackJackOverlay::Leave() {
  // This only hides the table. The cards and any running routine stay until the next Open clears
  // them.
  Display::Show(overlay, false);
}

bool BlackJackOverlay::IsOpen() const {
  return Display::IsShown(overlay);
}

void BlackJackOverlay::UpdateBet(int increment) {
  AudioManager::PlaySound("Buy");
  BlackJack* round = Round();
  if (!round) return;
  // A refused bet leaves the round unchanged, and the text is read back from the round: pressing
  // minus at 5 asks for 0, is refused, and still shows 5.
  round->SetBet(round->Bet() + increment);
  Display::SetText(betText, std::to_string(round->Bet()));
}

void BlackJackOverlay::ConfirmBet() {
  BlackJack* round = Round();
  // Deal comes last because it changes the round; a hidden bet box or an absent round stops the
  // press before any card is drawn.
  if (!Display::IsShown(betBox) || !round || !round->Deal()) return;
  Display::Show(betBox, false);
  InputGroup::SelectButton(hitButton.Get());
  Display::Show(dealerScoreText, true);
  Display::Show(playerScoreText, true);
  Display::Show(currentBetText, true);
  Display::SetText(currentBetText, CardUtils::Format("{0}: {1}", {CardUtils::Translate("BET"),
                                                                  std::to_string(round->Bet())}));
  StartRoutine(OpeningDeal());
}

void BlackJackOverlay::Hit() {
  BlackJack* round = Round();
  // The round may already be lost when the routine starts; HitRoutine finds that out after showing
  // the card.
  if (round && round->Hit()) StartRoutine(HitRoutine());
}

void BlackJackOverlay::Stick() {
  BlackJack* round = Round();
  // Stick draws all the dealer's cards and settles the credits in this one call, so DealerTurn
  // only replays what has happened.
  if (round && round->Stick()) StartRoutine(DealerTurn());
}

int BlackJackOverlay::GetScore(const std::vector<int>& values) {
  return BlackJack::GetScore(values);
}

int BlackJackOverlay::GetScore(const std::vector<engine::Ref<PlayingCard>>& hand) {
  std::vector<int> values;
  values.reserve(hand.size());
  // This counts the cards on the table, not those in the round, so the score text does not give
  // away cards still to be shown.
  for (const auto& card : hand)
    if (card && card->data) values.push_back(card->data->GetValue());
  return GetScore(values);
}

void BlackJackOverlay::EnablePlay(bool enabled) {
  Display::SetInteractable(hitButton, enabled);
  Display::SetInteractable(stickButton, enabled);
  // A pad keeps its place on the table: the focused button was switched off while the card flew.
  if (enabled && !InputGroup::HasFocus(GetWorld())) InputGroup::SelectButton(hitButton.Get());
}

void BlackJackOverlay::RefreshScores() {
  Display::SetText(playerScoreText, CardUtils::Format("{0}: {1}", {CardUtils::Translate("YOUR_SCORE"),
                                                                   std::to_string(GetScore(playerHand))}));
  Display::SetText(dealerScoreText, CardUtils::Format("{0}: {1}", {CardUtils::Translate("DEALERS_SCORE"),
                                                                   std::to_string(GetScore(dealerHand))}));
}

bool BlackJackOverlay::ShowNext(engine::Node* row, std::vector<engine::Ref<PlayingCard>>& shown,
                                const std::vector<PlayingCardDataPtr>& dealt) {
  // The number of cards shown is also the index of the next one to show, so equal sizes mean there
  // is nothing left.
  if (!row || shown.size() >= dealt.size() || !cardPrefab) return false;
  AudioManager::PlaySound("Card");
  PlayingCard* card = cardPrefab(*row);
  if (!card) return false;
  // The card starts on the deck picture and slides into the row.
  engine::Node& node = card->GetNode();
  // The deck's position is converted to the row's space and measured from the row's centre, as are
  // the slide targets below.
  if (deckImage)
    node.anchoredPosition = row->WorldToLocal(deckImage->GetWorldPosition()) - row->GetLocalRect().center();
  // Init must run before the card joins shown, since adding it moves the index on by one.
  card->Init(dealt[shown.size()]);
  shown.emplace_back(card);
  const float n = static_cast<float>(shown.size());
  // The row grows by 50 a card up to 260: two cards give 98 and stand at -24.5 and 24.5, while six
  // would need 298 and are squeezed into 260.
  const float width = std::min(50.0f * n - 2.0f, 260.0f);
  // Every card gets a new target, because the spacing and the centre shift with each one added.
  for (size_t i = 0; i < shown.size(); ++i) {
    if (!shown[i]) continue;
    const float x = width / n * (static_cast<float>(i) - (n - 1.0f) / 2.0f);
    Display::MoveTo(engine::Ref<engine::Node>(&shown[i]->GetNode()), {x, 0}, 0.3f);
  }
  RefreshScores();
  return true;
}

engine::Routine BlackJackOverlay::OpeningDeal() {
  EnablePlay(false);
  if (BlackJack* round = Round()) ShowNext(dealerContainer.Get(), dealerHand, round->DealerHand());
  co_await engine::Wait(0.3);
  // The player's first card is shown like any hit, which also brings the check for a settled round
  // and the return of the buttons.
  co_await HitRoutine();
}

engine::Routine BlackJackOverlay::HitRoutine() {
  EnablePlay(false);
  if (BlackJack* round = Round()) ShowNext(playerContainer.Get(), playerHand, round->PlayerHand());
  co_await engine::Wait(0.3);
  // The round can disappear during the wait, so the earlier pointer must not be reused.
  BlackJack* round = Round();
  if (round && round->IsSettled()) {
    co_await ShowResult();
  } else {
    EnablePlay(true);
  }
}

engine::Routine BlackJackOverlay::DealerTurn() {
  EnablePlay(false);
  // The dealer's cards one a second, as if drawn now; a dealer with nothing to draw still waits.
  bool drew = false;
  while (true) {
    BlackJack* round = Round();
    // The round's hand no longer grows after Stick, so the loop ends once the table shows as many
    // cards.
    if (!round || dealerHand.size() >= round->DealerHand().size()) break;
    co_await engine::Wait(1.0);
    if ((round = Round())) ShowNext(dealerContainer.Get(), dealerHand, round->DealerHand());
    drew = true;
  }
  if (!drew) co_await engine::Wait(1.0);
  co_await ShowResult();
}

void BlackJackOverlay::Settled() {
  // The round's credits are in the run and saved already; the table shows them now.
  RefreshCredits();
}

engine::Routine BlackJackOverlay::ShowResult() {
  BlackJack* round = Round();
  if (!round) co_return;
  const bool won = round->GetPhase() == BlackJack::Phase::WON;
  const std::string bet = std::to_string(round->Bet());
  AudioManager::PlaySound(won ? "Cheer" : "Booing");
  Display::SetText(winningsText,
                   CardUtils::Format(won ? "+{0} {1}" : "-{0} {1}", {bet, CardUtils::Translate("CREDITS")}));
  Settled();
  // Every loss shows bustText, including one where the dealer simply scored as high or higher.
  Display::Show(won ? victoryText : bustText, true);
  co_await engine::Wait(1.0);
  AudioManager::PlaySound("Sell");
  Display::Show(winningsBox, true);
  // Hit and stick are still switched off here, so a pad needs the leave button as its focus.
  InputGroup::SelectButton(leaveButton.Get());
}

#include "Shop/BlackJackOverlay.h"

#include <algorithm>

#include "AudioManager/AudioManager.h"
#include "Controller/InputGroup.h"
#include "Data/SaveData.h"
#include "Data/SaveJson.h"
#include "Shop/PlayingCard.h"
#include "Shop/ShopState.h"
#include "UI/Display.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "Utils/IListExtensions.h"
#include "engine/core/World.h"

void BlackJackOverlay::Start() {
  LoadDeck();
  Display::OnClick(hitButton, [this] { Hit(); });
  Display::OnClick(stickButton, [this] { Stick(); });
  Display::OnClick(confirmButton, [this] { ConfirmBet(); });
  Display::OnClick(increaseButton, [this] { UpdateBet(kBetStep); });
  Display::OnClick(decreaseButton, [this] { UpdateBet(-kBetStep); });
  Display::OnClick(leaveButton, [this] { Leave(); });
  RefreshScores();
}

void BlackJackOverlay::LoadDeck() {
  deck.clear();
  if (CollectionManager::instance)
    deck = CollectionManager::instance->GetLibrary().LoadPlayingCards("Data/PlayingCards");
  IListExtensions::Shuffle(deck);
}

void BlackJackOverlay::ClearTable() {
  StopAllRoutines();
  for (auto* hand : {&playerHand, &dealerHand}) {
    for (const auto& card : *hand)
      if (card) GetWorld().Destroy(card->GetNode());
    hand->clear();
  }
  LoadDeck();
  bet = kBetStep;
  Display::Show(betBox, true);
  for (const auto& node :
       {dealerScoreText, playerScoreText, currentBetText, bustText, victoryText, winningsBox})
    Display::Show(node, false);
  Display::SetInteractable(hitButton, false);
  Display::SetInteractable(stickButton, false);
  RefreshScores();
}

void BlackJackOverlay::Open() {
  // A second table bought in the same visit starts a new round on a full deck; the first open
  // keeps the deck shuffled when the shop opened.
  if (!playerHand.empty() || !dealerHand.empty()) ClearTable();
  Display::Show(overlay, true);
  RefreshCredits();
  Display::SetText(betText, std::to_string(bet));
}

void BlackJackOverlay::RefreshCredits() {
  const int credits = saveData ? saveData->GetData().credits : 0;
  Display::SetText(creditsText, CardUtils::Translate("CREDITS") + ": " + std::to_string(credits));
}

void BlackJackOverlay::Leave() {
  Display::Show(overlay, false);
}

bool BlackJackOverlay::IsOpen() const {
  return Display::IsShown(overlay);
}

void BlackJackOverlay::UpdateBet(int increment) {
  AudioManager::PlaySound("Buy");
  const int credits = saveData ? saveData->GetData().credits : 0;
  const int next = bet + increment;
  if (next > 4 && next <= credits) bet = next;
  Display::SetText(betText, std::to_string(bet));
}

void BlackJackOverlay::ConfirmBet() {
  if (!Display::IsShown(betBox)) return;
  Display::Show(betBox, false);
  InputGroup::SelectButton(hitButton.Get());
  Display::Show(dealerScoreText, true);
  Display::Show(playerScoreText, true);
  Display::Show(currentBetText, true);
  Display::SetText(currentBetText,
                   CardUtils::Format("{0}: {1}", {CardUtils::Translate("BET"), std::to_string(bet)}));
  StartRoutine(OpeningDeal());
}

void BlackJackOverlay::Hit() {
  StartRoutine(HitRoutine());
}

void BlackJackOverlay::Stick() {
  StartRoutine(DealerTurn());
}

int BlackJackOverlay::GetScore(const std::vector<int>& values) {
  int total = 0;
  for (int value : values)
    if (value != 11) total += value;
  for (int value : values)
    if (value == 11) total += total + 11 <= 21 ? 11 : 1;
  return total;
}

int BlackJackOverlay::GetScore(const std::vector<engine::Ref<PlayingCard>>& hand) {
  std::vector<int> values;
  values.reserve(hand.size());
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

void BlackJackOverlay::Deal(engine::Node& row, std::vector<engine::Ref<PlayingCard>>& hand) {
  if (deck.empty() || !cardPrefab) return;
  AudioManager::PlaySound("Card");
  PlayingCard* card = cardPrefab(row);
  if (!card) return;
  // The card starts on the deck picture and slides into the row.
  engine::Node& node = card->GetNode();
  if (deckImage)
    node.anchoredPosition = row.WorldToLocal(deckImage->GetWorldPosition()) - row.GetLocalRect().center();
  card->Init(deck.front());
  deck.erase(deck.begin());
  hand.emplace_back(card);
  const float n = static_cast<float>(hand.size());
  const float width = std::min(50.0f * n - 2.0f, 260.0f);
  for (size_t i = 0; i < hand.size(); ++i) {
    if (!hand[i]) continue;
    const float x = width / n * (static_cast<float>(i) - (n - 1.0f) / 2.0f);
    Display::MoveTo(engine::Ref<engine::Node>(&hand[i]->GetNode()), {x, 0}, 0.3f);
  }
  RefreshScores();
}

engine::Routine BlackJackOverlay::OpeningDeal() {
  EnablePlay(false);
  if (dealerContainer) Deal(*dealerContainer, dealerHand);
  co_await engine::Wait(0.3);
  co_await HitRoutine();
}

engine::Routine BlackJackOverlay::HitRoutine() {
  EnablePlay(false);
  if (playerContainer) Deal(*playerContainer, playerHand);
  co_await engine::Wait(0.3);
  if (GetScore(playerHand) > 21) {
    co_await Lose();
  } else {
    EnablePlay(true);
  }
}

engine::Routine BlackJackOverlay::DealerTurn() {
  EnablePlay(false);
  while (true) {
    co_await engine::Wait(1.0);
    const size_t before = dealerHand.size();
    if (dealerContainer) Deal(*dealerContainer, dealerHand);
    const int dealer = GetScore(dealerHand);
    // An empty deck ends the dealer's draw where it stands.
    if (dealer <= 16 && dealerHand.size() > before) continue;
    if (dealer > 21 || dealer < GetScore(playerHand)) {
      co_await Win();
    } else {
      co_await Lose();
    }
    co_return;
  }
}

void BlackJackOverlay::Settled() {
  RefreshCredits();
  // The voucher was saved as spent when bought; the round's credits are saved as they change, so
  // quitting from here cannot undo a loss.
  if (ShopState::instance) {
    ShopState::instance->Refresh();
    ShopState::instance->Save();
  }
}

engine::Routine BlackJackOverlay::Win() {
  AudioManager::PlaySound("Cheer");
  Display::SetText(winningsText,
                   CardUtils::Format("+{0} {1}", {std::to_string(bet), CardUtils::Translate("CREDITS")}));
  if (saveData) SaveJson::AddCount(saveData->GetData().credits, bet);
  Settled();
  Display::Show(victoryText, true);
  co_await engine::Wait(1.0);
  AudioManager::PlaySound("Sell");
  Display::Show(winningsBox, true);
  InputGroup::SelectButton(leaveButton.Get());
}

engine::Routine BlackJackOverlay::Lose() {
  AudioManager::PlaySound("Booing");
  Display::SetText(winningsText,
                   CardUtils::Format("-{0} {1}", {std::to_string(bet), CardUtils::Translate("CREDITS")}));
  // Credits never go below 0, even for a starting bet above what the run holds.
  if (saveData) saveData->GetData().credits = std::max(saveData->GetData().credits - bet, 0);
  Settled();
  Display::Show(bustText, true);
  co_await engine::Wait(1.0);
  AudioManager::PlaySound("Sell");
  Display::Show(winningsBox, true);
  InputGroup::SelectButton(leaveButton.Get());
}

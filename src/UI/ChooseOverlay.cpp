#include "UI/ChooseOverlay.h"

#include <algorithm>

#include "AudioManager/AudioManager.h"
#include "Cards/CardView.h"
#include "Data/SaveData.h"
#include "Player/PlayerHand.h"
#include "Player/PlayerState.h"
#include "UI/Display.h"
#include "Utils/CollectionManager.h"
#include "engine/core/Log.h"

ChooseOverlay* ChooseOverlay::instance = nullptr;

namespace {

PlayerHand* Hand() {
  return PlayerState::instance ? PlayerState::instance->playerHand : nullptr;
}

}  // namespace

void ChooseOverlay::Awake() {
  instance = this;
}

void ChooseOverlay::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void ChooseOverlay::Start() {
  for (size_t i = 0; i < buttons.size(); ++i)
    Display::OnClick(buttons[i], [this, i] { Choose(static_cast<int>(i)); });
  if (!IsOpen()) Close();
}

bool ChooseOverlay::IsOpen() const {
  return Display::IsShown(canvasGroup) && !cards.empty();
}

void ChooseOverlay::Open(MODE mMode) {
  AudioManager::PlaySound("Gadget");
  mode = mMode;
  cards.clear();
  for (size_t i = 0; i < cardCores.size(); ++i) {
    if (cardCores[i]) Display::Show(engine::Ref<engine::Node>(&cardCores[i]->GetNode()), false);
    Display::Show(cardText[i], false);
    Display::Show(buttons[i], false);
  }
  Display::Show(canvasGroup, true);
}

void ChooseOverlay::Fill(size_t slot, const CardDataPtr& record) {
  if (slot >= cardCores.size() || !record) return;
  cards.push_back(record);
  if (CardView* card = cardCores[slot].Get()) {
    card->Init(record, CardCore::SOURCE::PREVIEW, saveData);
    Display::Show(engine::Ref<engine::Node>(&card->GetNode()), true);
    Display::SetText(cardText[slot], card->GetDescription());
  }
  Display::Show(cardText[slot], true);
  Display::Show(buttons[slot], true);
}

void ChooseOverlay::Discover(std::function<void(CardCore*)> mCallback) {
  PlayerHand* hand = Hand();
  const size_t n = hand ? std::min<size_t>(3, hand->deck.size()) : 0;
  if (n == 0) {
    // Nothing to take and no cancel: never stay open, and never call back.
    engine::Log::Info("Discover with an empty draw pile: nothing to choose");
    Close();
    return;
  }
  callback = std::move(mCallback);
  Open(MODE::DISCOVER);
  for (size_t i = 0; i < n; ++i) Fill(i, hand->deck[i]);
  hand->RemoveRangeFromDeck(0, static_cast<int>(n));
  Display::Show(infoText, false);
}

void ChooseOverlay::Reward() {
  callback = nullptr;
  const bool standard = !saveData || saveData->settings.mode == "standard";
  std::vector<CardDataPtr> items = CollectionManager::instance
                                       ? CollectionManager::instance->GetItems(3, standard)
                                       : std::vector<CardDataPtr>();
  if (items.empty()) {
    engine::Log::Info("Loot with no items in the catalog: nothing to choose");
    Close();
    return;
  }
  Open(MODE::REWARD);
  for (size_t i = 0; i < items.size() && i < cardCores.size(); ++i) Fill(i, items[i]);
  Display::Show(infoText, true);
}

void ChooseOverlay::Choose(int index) {
  if (index < 0 || static_cast<size_t>(index) >= cards.size() || !IsOpen()) return;
  const CardDataPtr chosen = cards[static_cast<size_t>(index)];
  PlayerHand* hand = Hand();
  if (mode == MODE::REWARD) {
    if (chosen->GetDisplayName() == "Coin") {
      if (PlayerState::instance) PlayerState::instance->AddCoins(1);
    } else if (hand) {
      hand->CreateCard(chosen, CardCore::SOURCE::OTHER, true);
    }
    cards.clear();
    Close();
    return;
  }
  CardCore* created = hand ? hand->CreateCard(chosen, CardCore::SOURCE::DECK, true) : nullptr;
  cards.erase(cards.begin() + index);
  if (hand) hand->AddRangeToDeck(cards);
  cards.clear();
  // Taken out first: the callback may open the chooser again.
  std::function<void(CardCore*)> done = std::move(callback);
  callback = nullptr;
  Close();
  if (done) done(created);
}

void ChooseOverlay::Close() {
  for (size_t i = 0; i < cardCores.size(); ++i) {
    if (cardCores[i]) Display::Show(engine::Ref<engine::Node>(&cardCores[i]->GetNode()), false);
    Display::Show(cardText[i], false);
    Display::Show(buttons[i], false);
  }
  Display::Show(canvasGroup, false);
}

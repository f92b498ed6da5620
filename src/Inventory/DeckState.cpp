/*
 * Shows the run's deck as a grid of card copies and hands the shop's machine over to this view
 * when the deck button is clicked. On entry the credits text and the grid are rebuilt from the
 * save data, so a deck changed while the view was hidden is shown as it now stands. The names in
 * the save go through SortedDeck, which turns them into ordered card records, and RefreshCards
 * places one copy of the template for each record.
 */
#include "Inventory/DeckState.h"

#include <algorithm>
#include <tuple>

#include "Cards/CardView.h"
#include "Data/SaveData.h"
#include "Inventory/InventoryCard.h"
#include "UI/Display.h"
#include "UI/ScrollItem.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "Utils/StateMachine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/ScrollRect.h"

DeckState* DeckState::instance = nullptr;

void DeckState::Awake() {
  instance = this;
}

// The check keeps a newer view's registration when an older one is destroyed after it.
void DeckState::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void DeckState::Start() {
  Display::OnClick(deckButton, [this] { SwitchToDeck(); });
}

void DeckState::SwitchToDeck() {
  if (stateMachine) stateMachine->ChangeState(this);
}

void DeckState::StateEnter() {
  Display::Show(menuPanel, false);
  Display::SetSprite(deckButton, selectedSprite);
  Display::Show(container, true);
  UpdateCredits();
  RefreshCards();
}

void DeckState::StateExit() {
  Display::SetSprite(deckButton, defaultSprite);
  Display::Show(container, false);
}

void DeckState::UpdateCredits() {
  if (saveData)
    Display::SetText(creditsText,
                     CardUtils::Translate("CREDITS") + ": " + std::to_string(saveData->GetData().credits));
}

std::vector<CardDataPtr> DeckState::SortedDeck(const std::vector<std::string>& deck) {
  std::vector<CardDataPtr> cards;
  if (!CollectionManager::instance) return cards;
  for (const auto& name : deck) {
    // A name the collection does not know is logged and left out, so the result can be shorter
    // than the deck.
    if (CardDataPtr card = CollectionManager::instance->GetCardData(name)) {
      cards.push_back(std::move(card));
    } else {
      engine::Log::Error("Cannot find card ", name);
    }
  }
  // Type and colour compare by their enum values, so reordering either enum reorders the view.
  // Cards equal in all three keep their deck order.
  std::stable_sort(cards.begin(), cards.end(), [](const CardDataPtr& a, const CardDataPtr& b) {
    return std::make_tuple(static_cast<int>(a->GetCardType()), static_cast<int>(a->GetColor()),
                           a->GetName()) <
           std::make_tuple(static_cast<int>(b->GetCardType()), static_cast<int>(b->GetColor()), b->GetName());
  });
  return cards;
}

void DeckState::RefreshCards() {
  // The old copies go before the checks below, so a view without save data, template or panel ends
  // up empty.
  for (auto& card : cardCards)
    if (card) GetWorld().Destroy(card->GetNode());
  cardCards.clear();
  if (!saveData || !cardTemplate || !cardPanel) return;

  const std::vector<CardDataPtr> cards = SortedDeck(saveData->GetData().deck);
  const int columns = mobile ? 3 : 5;
  for (size_t i = 0; i < cards.size(); ++i) {
    const int index = static_cast<int>(i);
    const int column = index % columns;
    const int row = index / columns;
    engine::Node& node = GetWorld().Instantiate(*cardTemplate, cardPanel.Get());
    node.name = "Card" + std::to_string(i);
    node.SetActive(true);
    // Columns are centred on x = 0 and rows run downwards. On a large screen, index 7 is column 2
    // of row 1, at x = 0 and y = -112.
    node.anchoredPosition = {
        mobile ? static_cast<float>(column - 1) * 58 : static_cast<float>(column - 2) * 64,
        -70.0f * static_cast<float>(row) - 42};
    auto* view = node.GetComponent<InventoryCard>();
    if (!view) continue;
    if (view->cardCore) view->cardCore->Init(cards[i], CardCore::SOURCE::PREVIEW, saveData);
    // Only the small-screen tooltip reads this; with three columns there, it marks the leftmost
    // card of each row.
    view->flipped = index % 3 == 0;
    if (auto* item = node.GetComponent<ScrollItem>(); item && scrollContent)
      item->scrollRect = scrollContent->GetComponentInParent<engine::ScrollRect>();
    view->mobile = mobile;
    cardCards.emplace_back(view);
  }
  // Rounds up so that a partly filled row counts: 11 cards in 5 columns make 3 rows, a panel 226
  // high and scroll content 346 high.
  const int rows = (static_cast<int>(cards.size()) + columns - 1) / columns;
  cardPanel->sizeDelta.y = 70.0f * static_cast<float>(rows) + 16;
  if (scrollContent) scrollContent->sizeDelta.y = cardPanel->sizeDelta.y + 120;
}

/*
 * Fills a page with one class's texts and two grids of card views, then sizes the scrolled content
 * to fit. Opening by crew member first finds the class record through the CollectionManager and
 * then takes the same path as opening by record. The views made are kept in one list, which Close
 * destroys. The close button and the input group's Cancel both end in Close, so the views are
 * removed either way.
 */
#include "CrewScreen/ClassOverlay.h"

#include <algorithm>
#include <cmath>

#include "Controller/InputGroup.h"
#include "Data/SaveData.h"
#include "UI/CanvasManager.h"
#include "UI/Display.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "Utils/IStringExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

int Columns() {
  // AddCard centres the grid on the middle column, index 1 of 3 or 2 of 5, so a change here needs
  // a matching offset there.
  return CanvasManager::IsMobile() ? 3 : 5;
}

}  // namespace

void ClassOverlay::Start() {
  Display::OnClick(closeButton, [this] { Close(); });
  // Cancel closes the group, which hides the page; what was made for it goes too.
  if (inputGroup) inputGroup->AddCloseListener([this] { Close(); });
}

bool ClassOverlay::IsOpen() const {
  return Display::IsShown(page);
}

void ClassOverlay::Open(const CrewData& crew) {
  if (!CollectionManager::instance) return;
  ClassDataPtr record = CollectionManager::instance->GetClassData(crew.GetClassType());
  if (!record) {
    engine::Log::Warning("No class record for ", crew.GetName());
    return;
  }
  Open(record);
}

void ClassOverlay::Open(const ClassDataPtr& mClassData) {
  // The save is required because the purchase filter below reads it.
  if (!mClassData || !saveData) return;
  // Opening again over an open page starts it afresh.
  if (IsOpen()) Close();
  classData = mClassData;
  Display::Show(page, true);
  // The class name in capitals is the translation key, so "Pyromancer" is looked up as PYROMANCER
  // and PYROMANCER_DESCRIPTION.
  const std::string key = IStringExtensions::ToUpper(classData->GetName());
  Display::SetText(classTitle, CardUtils::Translate(key));
  Display::SetText(classDescription, CardUtils::Translate(key + "_DESCRIPTION"));

  std::vector<CardDataPtr> classCards;
  if (CollectionManager::instance) {
    for (const auto& card :
         CollectionManager::instance->GetLibrary().LoadCards("Data/Crew/" + classData->GetName()))
      if (card && card->CanPurchase(*saveData)) classCards.push_back(card);
  }
  // Weapons first, then by colour; cards that compare equal keep their folder order.
  std::stable_sort(classCards.begin(), classCards.end(), [](const CardDataPtr& a, const CardDataPtr& b) {
    // The card type outranks the colour: a weapon of a late colour still comes before a non-weapon
    // of an early one.
    const bool aWeapon = a->GetCardType() == CardData::TYPE::WEAPON;
    const bool bWeapon = b->GetCardType() == CardData::TYPE::WEAPON;
    if (aWeapon != bWeapon) return aWeapon;
    return static_cast<int>(a->GetColor()) < static_cast<int>(b->GetColor());
  });
  if (cardContainer) {
    for (size_t i = 0; i < classCards.size(); ++i) AddCard(*cardContainer, classCards[i], i, 30);
  }
  if (deckContainer) {
    const auto& deck = classData->GetStartingDeck();
    // A null card in the deck is skipped by AddCard but keeps its index, which leaves its cell
    // empty.
    for (size_t i = 0; i < deck.size(); ++i) AddCard(*deckContainer, deck[i], i, -40);
  }
  if (scrollRect) {
    // A part-filled row counts as a whole one, and 70 is the row step AddCard uses. Eleven cards
    // in 5 columns take 3 rows, giving 250 + 210 = 460; in 3 columns they take 4 rows, giving 420
    // + 280 = 700.
    const int columns = Columns();
    const float rows = std::ceil(static_cast<float>(classCards.size()) / static_cast<float>(columns));
    scrollRect->sizeDelta.y = (CanvasManager::IsMobile() ? 420.0f : 250.0f) + rows * 70.0f;
  }
  if (classData->GetName() == "Pyromancer" && !CanvasManager::IsMobile()) {
    Display::Show(keywordText, true);
    Display::SetText(keywordText,
                     CardUtils::TranslateTemplate("<color=#e40058>{BURN}</color>\n{BURN_DESCRIPTION}"));
  } else {
    Display::Show(keywordText, false);
  }
}

void ClassOverlay::AddCard(engine::Node& container, const CardDataPtr& card, size_t index,
                           float scrollOffset) {
  if (!card || !cardPrefab) return;
  // In the three-column mobile grid an index divisible by 3 is the left column, so its cards are
  // the flipped ones.
  engine::Node* node = cardPrefab(container, card, scrollOffset, index % 3 == 0);
  if (!node) return;
  const int columns = Columns();
  const int offset = CanvasManager::IsMobile() ? 1 : 2;
  const int i = static_cast<int>(index);
  // Both grids take their column width from the deck container when there is one, which keeps
  // their columns equally spaced.
  const float width = deckContainer ? deckContainer->sizeDelta.x : container.sizeDelta.x;
  // The remainder gives the column and the whole division the row. With width 500 and 5 columns,
  // index 8 is column 3 of row 1: x = 100 * (3 - 2) = 100 and y = -70 - 42 = -112.
  node->anchoredPosition = {width / static_cast<float>(columns) * static_cast<float>(i % columns - offset),
                            static_cast<float>(i / columns) * -70.0f - 42.0f};
  cards.emplace_back(node);
}

void ClassOverlay::Close() {
  // This can run with the page already hidden, as when the group closed itself on Cancel; the
  // views still have to go.
  Display::Show(page, false);
  for (auto& card : cards)
    if (card) GetWorld().Destroy(*card);
  cards.clear();
  // The next class opens scrolled back to the start.
  if (scrollRect) scrollRect->anchoredPosition = {0, 0};
}

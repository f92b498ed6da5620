#include "Shop/MultiSelectOverlay.h"

#include <algorithm>
#include <cmath>

#include "AudioManager/AudioManager.h"
#include "Cards/CardView.h"
#include "Controller/InputGroup.h"
#include "Controller/PlayerControls.h"
#include "Data/SaveData.h"
#include "Data/SaveJson.h"
#include "Shop/SelectableCard.h"
#include "Shop/ShopState.h"
#include "UI/CanvasManager.h"
#include "UI/Display.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "Utils/IListExtensions.h"
#include "engine/core/World.h"

namespace {

// The upgrade token an action adds to a deck entry; empty for the actions that add or remove.
const char* TokenOf(OnPurchaseEffect::TYPE action) {
  using T = OnPurchaseEffect::TYPE;
  switch (action) {
    case T::UPGRADE_WEAPON_DAMAGE:
      return "DAMAGE";
    case T::UPGRADE_WEAPON_CHARGE:
      return "CHARGE";
    case T::REDUCE_CARD_COST:
      return "COST";
    case T::CHANGE_CARD_COLOR_RED:
      return "RED";
    case T::CHANGE_CARD_COLOR_BLUE:
      return "BLUE";
    case T::CHANGE_CARD_COLOR_GREEN:
      return "GREEN";
    case T::CHANGE_CARD_COLOR_YELLOW:
      return "YELLOW";
    default:
      return "";
  }
}

CardData::COLOR TargetColor(OnPurchaseEffect::TYPE action) {
  using T = OnPurchaseEffect::TYPE;
  switch (action) {
    case T::CHANGE_CARD_COLOR_RED:
      return CardData::COLOR::RED;
    case T::CHANGE_CARD_COLOR_BLUE:
      return CardData::COLOR::BLUE;
    case T::CHANGE_CARD_COLOR_GREEN:
      return CardData::COLOR::GREEN;
    case T::CHANGE_CARD_COLOR_YELLOW:
      return CardData::COLOR::YELLOW;
    default:
      return CardData::COLOR::NONE;
  }
}

bool Suits(const CardData& card, OnPurchaseEffect::TYPE action) {
  using T = OnPurchaseEffect::TYPE;
  switch (action) {
    case T::UPGRADE_WEAPON_DAMAGE:
    case T::UPGRADE_WEAPON_CHARGE:
      return card.GetCardType() == CardData::TYPE::WEAPON && !card.IsUpgraded();
    case T::REDUCE_CARD_COST:
      return card.GetCost() >= 1 && !card.IsUpgraded();
    case T::CHANGE_CARD_COLOR_RED:
    case T::CHANGE_CARD_COLOR_BLUE:
    case T::CHANGE_CARD_COLOR_GREEN:
    case T::CHANGE_CARD_COLOR_YELLOW:
      return card.GetColor() != TargetColor(action);
    default:
      return true;
  }
}

}  // namespace

MultiSelectOverlay::MultiSelectOverlay() = default;

MultiSelectOverlay::~MultiSelectOverlay() = default;

void MultiSelectOverlay::Awake() {
  if (inputSystem) {
    controls_ = std::make_unique<PlayerControls>(*inputSystem, controlsAsset);
    controls_->Disable();
  }
}

void MultiSelectOverlay::Start() {
  Display::OnClick(actionButton, [this] { Action(); });
  Display::OnClick(skipButton, [this] { Close(); });
}

void MultiSelectOverlay::Update() {
  if (!controls_ || !controls_->IsEnabled() || GetWorld().GetTime().frameCount == openedFrame_) return;
  if (controls_->UI.Secondary.WasPerformedThisFrame()) {
    Action();
  } else if (controls_->UI.Cancel.WasPerformedThisFrame()) {
    Close();
  }
}

bool MultiSelectOverlay::IsOpen() const {
  return Display::IsShown(overlay);
}

std::vector<std::string> MultiSelectOverlay::SuitableEntries(const std::vector<std::string>& shuffledDeck,
                                                             TYPE mAction, int total) {
  std::vector<std::string> kept;
  CollectionManager* catalog = CollectionManager::instance;
  if (!catalog) return kept;
  for (const std::string& entry : shuffledDeck) {
    const CardDataPtr card = catalog->GetCardData(entry);
    if (card && Suits(*card, mAction)) kept.push_back(entry);
    if (static_cast<int>(kept.size()) >= total) break;
  }
  return kept;
}

void MultiSelectOverlay::ApplyTo(std::vector<std::string>& deck, TYPE mAction,
                                 const std::string& savedCardName) {
  switch (mAction) {
    case TYPE::DUPLICATE_CARD:
    case TYPE::SELECT_A_CARD:
    case TYPE::SELECT_AN_ITEM:
      SaveJson::Add(deck, savedCardName, "deck", SaveJson::maxDeck);
      return;
    default:
      break;
  }
  auto entry = std::find(deck.begin(), deck.end(), savedCardName);
  if (entry == deck.end()) return;
  if (mAction == TYPE::REMOVE_CARD) {
    deck.erase(entry);
    return;
  }
  const std::string token = TokenOf(mAction);
  if (!token.empty()) *entry += ":" + token;
}

const char* MultiSelectOverlay::SoundOf(TYPE mAction) {
  switch (mAction) {
    case TYPE::REMOVE_CARD:
      return "Discard";
    case TYPE::DUPLICATE_CARD:
    case TYPE::SELECT_A_CARD:
    case TYPE::SELECT_AN_ITEM:
      return "Place";
    default:
      return "PowerUp";
  }
}

void MultiSelectOverlay::OpenFromDeck(const std::string& titleKey, const std::string& buttonKey, TYPE mAction,
                                      int selectable, int total) {
  if (!saveData) return;
  std::vector<std::string> deck = saveData->GetData().deck;
  IListExtensions::Shuffle(deck);
  Open(titleKey, buttonKey, mAction, selectable, SuitableEntries(deck, mAction, total));
}

void MultiSelectOverlay::OpenCards(const std::string& titleKey, const std::string& buttonKey, TYPE mAction,
                                   int selectable, int total) {
  if (!saveData || !CollectionManager::instance) return;
  std::vector<std::string> names;
  for (const auto& card : CollectionManager::instance->GetCardsForSale(*saveData, total))
    names.push_back(card->GetName());
  Open(titleKey, buttonKey, mAction, selectable, names);
}

void MultiSelectOverlay::OpenItems(const std::string& titleKey, const std::string& buttonKey, TYPE mAction,
                                   int selectable, int total) {
  if (!saveData || !CollectionManager::instance) return;
  std::vector<std::string> names;
  for (const auto& card : CollectionManager::instance->GetItems(total, false))
    names.push_back(card->GetName());
  Open(titleKey, buttonKey, mAction, selectable, names);
}

void MultiSelectOverlay::Open(const std::string& titleKey, const std::string& buttonKey, TYPE mAction,
                              int selectable, const std::vector<std::string>& names) {
  // A second purchase while the grid is up starts afresh.
  if (!cards.empty()) Close();
  Display::Show(overlay, true);
  Display::SetText(title, CardUtils::TranslateTemplate("{" + titleKey + "}"));
  Display::SetText(buttonText, CardUtils::Translate(buttonKey));
  maxSelectable = selectable;
  action = mAction;
  Display::SetInteractable(actionButton, false);
  openedFrame_ = GetWorld().GetTime().frameCount;
  if (controls_) controls_->Enable();
  RenderCards(names);
  // A pad starts on the first card of the grid.
  if (!cards.empty() && cards.front()) InputGroup::SelectButton(cards.front()->button.Get());
}

void MultiSelectOverlay::RenderCards(const std::vector<std::string>& names) {
  const int count = static_cast<int>(names.size());
  const bool mobile = CanvasManager::IsMobile();
  columns = mobile ? std::min(3, count) : std::max(3, (count + 1) / 2);
  if (columns < 1) columns = 1;
  const int rows = (count + columns - 1) / columns;
  CollectionManager* catalog = CollectionManager::instance;
  for (int i = 0; i < count; ++i) {
    if (!cardPrefab || !cardRail) break;
    SelectableCard* view = cardPrefab(*cardRail);
    if (!view) continue;
    const std::string& name = names[static_cast<size_t>(i)];
    if (view->cardCore)
      view->cardCore->Init(catalog ? catalog->GetCardData(name) : nullptr, CardCore::SOURCE::PREVIEW,
                           saveData);
    view->savedCardName = name;
    view->multiSelectOverlay = this;
    view->callback = [this](SelectableCard& card) { HandleCardSelect(card); };
    const int r = i / columns;
    const int c = i - r * columns;
    view->column = c;
    view->columns = columns;
    const float x =
        (static_cast<float>(c) - 0.5f * static_cast<float>(columns - 1)) * (mobile ? 58.0f : 64.0f);
    const float y = mobile ? -70.0f * static_cast<float>(r)
                           : -70.0f * (static_cast<float>(r) - 0.5f * static_cast<float>(rows - 1));
    view->GetNode().anchoredPosition = {x, y};
    cards.emplace_back(view);
    view->AnimateIn(0.1f * static_cast<float>(i));
  }
}

void MultiSelectOverlay::HandleCardSelect(SelectableCard& view) {
  Display::SetInteractable(actionButton, true);
  auto found = std::find_if(selected.begin(), selected.end(),
                            [&view](const engine::Ref<SelectableCard>& s) { return s.Get() == &view; });
  if (found == selected.end()) {
    if (maxSelectable > 0 && static_cast<int>(selected.size()) >= maxSelectable)
      selected.erase(selected.begin());
    selected.emplace_back(&view);
  } else {
    selected.erase(found);
  }
  RefreshChecks();
}

void MultiSelectOverlay::RefreshChecks() {
  for (const auto& card : cards) {
    if (!card) continue;
    const bool isSelected = std::any_of(selected.begin(), selected.end(),
                                        [&card](const engine::Ref<SelectableCard>& s) { return s == card; });
    card->ShowSelected(isSelected);
  }
}

void MultiSelectOverlay::Action() {
  if (!IsOpen()) return;
  AudioManager::PlaySound(SoundOf(action));
  if (saveData) {
    std::vector<std::string>& deck = saveData->GetData().deck;
    for (const auto& view : selected)
      if (view) ApplyTo(deck, action, view->savedCardName);
  }
  // The voucher was paid and saved when bought; its edit must reach the file too, or continuing
  // would bring back the old deck with the voucher spent.
  if (!selected.empty() && ShopState::instance) ShopState::instance->Save();
  Close();
}

void MultiSelectOverlay::Close() {
  Display::Show(overlay, false);
  for (const auto& card : cards)
    if (card) GetWorld().Destroy(card->GetNode());
  cards.clear();
  selected.clear();
  Display::SetInteractable(actionButton, false);
  if (controls_) controls_->Disable();
}

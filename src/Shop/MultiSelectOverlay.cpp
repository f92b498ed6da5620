/*
 * Shows an open deck edit as a grid of cards and passes the player's choices back to it. Open
 * builds a view for each offered name; a click returns through the view's callback to
 * HandleCardSelect, which toggles the pick in the edit and repaints the check marks from it. Both
 * the action and the skip button end in Close, which destroys the views. The edit is held weakly,
 * so its owner decides how long it lives.
 */
#include "Shop/MultiSelectOverlay.h"

#include <algorithm>
#include <cmath>

#include "AudioManager/AudioManager.h"
#include "Cards/CardView.h"
#include "Controller/InputGroup.h"
#include "Controller/PlayerControls.h"
#include "Data/SaveData.h"
#include "Shop/DeckEdit.h"
#include "Shop/SelectableCard.h"
#include "UI/CanvasManager.h"
#include "UI/Display.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "engine/core/World.h"

MultiSelectOverlay::MultiSelectOverlay() = default;

MultiSelectOverlay::~MultiSelectOverlay() = default;

void MultiSelectOverlay::Awake() {
  // Without an input system there are no controls, so later uses test the pointer; they stay
  // disabled until Open.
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
  // A press that opened the grid could still count in the same frame and confirm or cancel at
  // once.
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

// The locked pointer is released on return, so the result lasts only while the owner keeps the
// edit. A closed edit reads as none, so Close after Apply skips nothing.
DeckEdit* MultiSelectOverlay::Edit() const {
  DeckEdit* edit = edit_.lock().get();
  return edit && edit->IsOpen() ? edit : nullptr;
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

void MultiSelectOverlay::Open(std::shared_ptr<DeckEdit> edit) {
  if (!edit) return;
  // A second purchase while the grid is up starts afresh (the shop has dropped the first edit).
  edit_.reset();
  // Runs before the setup below, since it turns off the overlay and controls that Open then turns
  // on.
  if (!cards.empty()) Close();
  edit_ = edit;
  Display::Show(overlay, true);
  Display::SetText(title,
                   CardUtils::TranslateTemplate("{" + OnPurchaseEffect::TitleKey(edit->Action()) + "}"));
  Display::SetText(buttonText, CardUtils::Translate(OnPurchaseEffect::ButtonKey(edit->Action())));
  maxSelectable = edit->Selectable();
  action = edit->Action();
  Display::SetInteractable(actionButton, false);
  openedFrame_ = GetWorld().GetTime().frameCount;
  if (controls_) controls_->Enable();
  RenderCards(edit->Offered());
  // A pad starts on the first card of the grid.
  if (!cards.empty() && cards.front()) InputGroup::SelectButton(cards.front()->button.Get());
}

void MultiSelectOverlay::RenderCards(const std::vector<std::string>& names) {
  const int count = static_cast<int>(names.size());
  const bool mobile = CanvasManager::IsMobile();
  // Off mobile, ten cards give (10 + 1) / 2 = 5 columns in two rows. On mobile an empty offer
  // gives 0, raised to 1 so the row division below holds.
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
    // Centres the columns on zero: with five off mobile, column 0 sits at -2 * 64 = -128 and
    // column 4 at 128.
    const float x =
        (static_cast<float>(c) - 0.5f * static_cast<float>(columns - 1)) * (mobile ? 58.0f : 64.0f);
    // Mobile rows run down from 0; otherwise they are centred, so two rows sit at 35 and -35.
    const float y = mobile ? -70.0f * static_cast<float>(r)
                           : -70.0f * (static_cast<float>(r) - 0.5f * static_cast<float>(rows - 1));
    view->GetNode().anchoredPosition = {x, y};
    cards.emplace_back(view);
    view->AnimateIn(0.1f * static_cast<float>(i));
  }
}

void MultiSelectOverlay::HandleCardSelect(SelectableCard& view) {
  DeckEdit* edit = Edit();
  if (!edit) return;
  auto found = std::find_if(cards.begin(), cards.end(),
                            [&view](const engine::Ref<SelectableCard>& c) { return c.Get() == &view; });
  if (found == cards.end()) return;
  Display::SetInteractable(actionButton, true);
  // The place in `cards` serves as the index into the offer, so both must keep the same order.
  edit->Pick(static_cast<size_t>(found - cards.begin()));
  RefreshChecks();
}

// Repaints the whole grid, since one click can change two cards: with a limit of two and picks 0
// and 3, picking 5 drops 0.
void MultiSelectOverlay::RefreshChecks() {
  DeckEdit* edit = Edit();
  for (size_t i = 0; i < cards.size(); ++i)
    if (cards[i]) cards[i]->ShowSelected(edit && edit->IsPicked(i));
}

void MultiSelectOverlay::Action() {
  if (!IsOpen()) return;
  AudioManager::PlaySound(SoundOf(action));
  // The edit changes the deck and the shop saves it.
  if (DeckEdit* edit = Edit()) edit->Apply();
  Close();
}

void MultiSelectOverlay::Close() {
  if (DeckEdit* edit = Edit()) edit->Skip();
  edit_.reset();
  Display::Show(overlay, false);
  for (const auto& card : cards)
    if (card) GetWorld().Destroy(card->GetNode());
  cards.clear();
  Display::SetInteractable(actionButton, false);
  if (controls_) controls_->Disable();
}

/*
 * Turns the hand's events into what the player sees and hears, and paces the starting deal. Attach
 * registers the view with the battle's hand both as listener and as dealer, after which the hand
 * drives it through OnHandEvent and Deal. Cards are not stored here: each step asks Model for the
 * hand and CardView::Of for a card's view, and copes with either being absent. Layout comes from
 * GetCardPosition, which works from the hand's size alone, so positions must be worked out again
 * when that size changes.
 */
#include "Player/PlayerHandView.h"

#include <algorithm>
#include <cmath>

#include "AudioManager/AudioManager.h"
#include "Cards/CardTarget.h"
#include "Cards/CardView.h"
#include "Cards/CardVisual.h"
#include "Player/PlayerState.h"
#include "States/Battle.h"
#include "UI/Display.h"
#include "UI/FxGroup.h"
#include "UI/TutorialPopup.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/World.h"

void PlayerHandView::Attach(PlayerState& player) {
  player_ = &player;
  PlayerHand& hand = *player.GetBattle().Hand();
  hand.Subscribe(*this);
  hand.SetDealer(this);
}

PlayerHand* PlayerHandView::Model() const {
  return player_ ? player_->GetBattle().Hand() : nullptr;
}

// Null when there is no hand or the index is past its end, so callers can ask for card 0 of an
// empty hand.
CardView* PlayerHandView::CardAt(size_t index) const {
  PlayerHand* hand = Model();
  return hand && index < hand->HandSize() ? CardView::Of(*hand->GetCard(index)) : nullptr;
}

void PlayerHandView::Start() {
  // The hand is looked up at the click, not captured here, so the button does nothing while there
  // is no battle to draw in.
  Display::OnClick(drawCardButton, [this] {
    if (PlayerHand* hand = Model()) hand->DrawAtCost();
  });
  UpdateDeckText();
  UpdateDrawButton();
}

// The hand keeps plain pointers to its listener and dealer, so both must be withdrawn before this
// object goes.
void PlayerHandView::OnDestroy() {
  if (PlayerHand* hand = Model()) {
    hand->Unsubscribe(*this);
    hand->SetDealer(nullptr);
  }
}

void PlayerHandView::Deal(int total) {
  if (IsActiveAndEnabled()) {
    StartRoutine(DealRoutine(total));
    return;
  }
  // Nothing to pace it: the deal is made at once rather than left undealt.
  if (PlayerHand* hand = Model()) hand->DealAtOnce(total);
}

// With four cards in the pile and a total of 4, cards come at 0.5, 0.8, 1.1 and 1.4 seconds and
// the deal ends at 1.7. The hand is fetched again after each wait because it may have gone
// meanwhile. An empty pile breaks the loop early but still reaches EndDeal, without which
// IsDealing would stay true.
engine::Routine PlayerHandView::DealRoutine(int total) {
  co_await engine::Wait(0.5);
  for (int i = 0; i < total; ++i) {
    PlayerHand* hand = Model();
    if (!hand || !hand->DealOne()) break;
    co_await engine::Wait(0.3);
  }
  if (PlayerHand* hand = Model()) hand->EndDeal();
}

void PlayerHandView::OnHandEvent(const PlayerHandEvent& event) {
  using Kind = PlayerHandEvent::Kind;
  PlayerHand* hand = Model();
  CardView* view = event.card ? CardView::Of(*event.card) : nullptr;
  switch (event.kind) {
    case Kind::CardCreating:
      AudioManager::PlaySound("Card", true);
      if (!cardPrefab || !handParent || !hand) break;
      // The view shares ownership of the card. It is made before the card joins the hand, so that
      // CardCreated can find it and place it.
      if (CardView* made = cardPrefab(*handParent)) {
        made->saveData = saveData;
        made->Show(hand->Share(*event.card));
      }
      break;
    case Kind::CardCreated:
      if (!view) break;
      // This sets only where the card first appears: a drawn card at the pile, others at their
      // place in the fan with a puff. UpdateHandPositions does the sliding.
      if (event.card->source != CardCore::SOURCE::DECK) {
        view->GetNode().anchoredPosition = GetCardPosition(event.index);
        FxGroup::SpawnAt(poofFx, &view->GetNode());
      } else if (deckImage) {
        view->GetNode().SetWorldPosition(deckImage->GetWorldPosition());
      }
      break;
    case Kind::CardCopied:
      AudioManager::PlaySound("Card", true);
      break;
    case Kind::CardRemoved:
      ShowRemoved(*event.card, event.played);
      break;
    case Kind::CardDiscarded:
      AudioManager::PlaySound("Discard");
      if (!view) break;
      // A card on its way out must not be used again while it fades.
      if (event.leaving) Display::SetInteractable(engine::Ref<engine::Node>(&view->GetNode()), false);
      if (IsActiveAndEnabled()) StartRoutine(DiscardAnimation(engine::Ref<CardView>(view), event.leaving));
      break;
    case Kind::CardReplaced:
    case Kind::CardCleared:
      if (view) GetWorld().Destroy(view->GetNode());
      break;
    case Kind::HandChanged:
      UpdateHandPositions();
      break;
    case Kind::DeckChanged:
      UpdateDeckText();
      UpdateDrawButton();
      break;
    case Kind::LocksChanged:
      UpdateDrawButton();
      break;
    case Kind::DrewAtCost:
      if (drawCardTutorial && drawCardTutorial->IsOpen()) drawCardTutorial->Close();
      break;
    case Kind::HandSettled:
      if (player_) player_->SelectMiddleCard();
      break;
    case Kind::TurnEnded:
      Display::SetInteractable(drawCardButton, false);
      Display::Show(lockIcon, hand && !hand->drawLocks.empty());
      break;
  }
}

// With a screen reader on, the focus would be left on a card that is gone, so it moves to the
// first card or, with an empty hand, to the draw button. A card that needs a target leaves the
// focus alone.
void PlayerHandView::ShowRemoved(CardCore& card, bool played) {
  PlayerHand* hand = Model();
  if (engine::ScreenReader::Get().IsActive() && hand) {
    const bool needsTarget =
        card.cardData && card.cardData->GetTarget() && card.cardData->GetTarget()->TargetRequired();
    if (!needsTarget) {
      if (CardView* first = CardAt(0)) {
        engine::ScreenReader::Get().SetFocus(&first->GetNode());
      } else {
        engine::ScreenReader::Get().SetFocus(drawCardButton.Get());
      }
    }
  }
  CardView* view = CardView::Of(card);
  if (!view) return;
  if (played) {
    // Kept, hidden, until the turn's played cards are cleared.
    engine::Node* keepUnder = player_ && player_->playedParent ? player_->playedParent.Get() : &GetNode();
    view->GetNode().SetParent(keepUnder);
    view->GetNode().SetActive(false);
  } else {
    GetWorld().Destroy(view->GetNode());
  }
}

// A leaving card fades and is destroyed; one that stays fades out, then drops back to its row and
// reappears. The node is held by a reference and tested after the wait, since something else may
// destroy it in those 0.4 seconds.
engine::Routine PlayerHandView::DiscardAnimation(engine::Ref<CardView> card, bool leaving) {
  if (!card) co_return;
  engine::Ref<engine::Node> node(&card->GetNode());
  const float y = node->anchoredPosition.y;
  Display::FadeTo(node, 0, 0.4f);
  Display::MoveY(node, y + 40, 0.4f);
  co_await engine::Wait(0.4);
  if (!node) co_return;
  if (leaving) {
    GetWorld().Destroy(*node);
    co_return;
  }
  PlayerHand* hand = Model();
  const int index = card && hand ? hand->IndexOf(card->Card()) : 0;
  Display::MoveY(node, GetCardPosition(index).y, 0.2f);
  Display::FadeTo(node, 1, 0.2f);
}

// Spreads the cards evenly around x = 0 and lowers them towards the edges. Five cards give a width
// of 248 and a step of 49.6, so the first sits at x = -99.2, y = -3.2 and the middle one at 0, 3.
// From six cards on the width stops at 260 and the cards close up. Counting at least one card
// avoids dividing by zero.
engine::Vec2 PlayerHandView::GetCardPosition(int index) const {
  PlayerHand* hand = Model();
  const int n = std::max(hand ? static_cast<int>(hand->HandSize()) : 0, 1);
  const float width = std::min({static_cast<float>(n) * 50 - 2, 260.0f, canvasWidth - 20});
  const float x =
      width / static_cast<float>(n) * (static_cast<float>(index) - static_cast<float>(n - 1) / 2.0f);
  const float y = 3 - std::abs(x) / 16;
  return {x, y};
}

void PlayerHandView::UpdateHandPositions() {
  PlayerHand* hand = Model();
  if (!hand) return;
  for (size_t i = 0; i < hand->HandSize(); ++i) {
    CardView* card = CardView::Of(*hand->GetCard(i));
    if (!card) continue;
    card->GetNode().SetSiblingIndex(static_cast<int>(i));
    const engine::Vec2 position = GetCardPosition(static_cast<int>(i));
    if (auto* visual = card->GetComponent<CardVisual>()) {
      visual->MoveTo(position);
    } else {
      Display::MoveTo(engine::Ref<engine::Node>(&card->GetNode()), position, 0.3f);
    }
  }
  UpdateDrawButton();
}

void PlayerHandView::UpdateDeckText() {
  PlayerHand* hand = Model();
  const int count = hand ? static_cast<int>(hand->deck.size()) : 0;
  // The shown count starts at -1, so the first call writes the text even for an empty pile.
  if (count == shownDeckCount_) return;
  shownDeckCount_ = count;
  Display::SetText(deckText, std::to_string(count));
}

void PlayerHandView::UpdateDrawButton() {
  PlayerHand* hand = Model();
  Display::SetInteractable(drawCardButton, hand && hand->IsDrawButtonUsable());
  Display::Show(lockIcon, hand && !hand->drawLocks.empty());
}

/*
 * Deals the crew as hero cards, one every 0.3 seconds, and lays them out in a shallow arch. The
 * order of cards is the order on screen: an index gives both the sibling order and the position,
 * so adding or removing a card is followed by UpdateHandPositions. Hide moves the cards out before
 * it destroys them and empties the list.
 */
#include "Player/PlayerCrewHand.h"

#include <algorithm>
#include <cmath>

#include "AudioManager/AudioManager.h"
#include "Cards/CardVisual.h"
#include "Data/SaveData.h"
#include "Player/ActorCard.h"
#include "UI/Display.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"

engine::Routine PlayerCrewHand::DrawHeroes() {
  if (!saveData) co_return;
  auto& crew = saveData->GetData().crew;
  for (size_t i = 0; i < crew.size(); ++i) {
    CreateHero(crew[i]);
    co_await engine::Wait(0.3);
  }
  if (!cards.empty() && cards[0] && GetWorld().GetService<engine::EventSystem>().HasSteeringFocus())
    GetWorld().GetService<engine::EventSystem>().SetSelected(&cards[0]->GetNode());
}

ActorCard* PlayerCrewHand::CreateHero(CrewMember& member) {
  if (!actorCardPrefab || !handParent) return nullptr;
  AudioManager::PlaySound("Card", true);
  ActorCard* card = actorCardPrefab(*handParent);
  if (!card) return nullptr;
  card->Init(member);
  // The card starts at the deck picture, so the layout call below makes it travel from there to
  // its place.
  if (deckImage) card->GetNode().SetWorldPosition(deckImage->GetWorldPosition());
  cards.emplace_back(card);
  UpdateHandPositions();
  return card;
}

int PlayerCrewHand::IndexOf(const ActorCard& card) const {
  for (size_t i = 0; i < cards.size(); ++i)
    if (cards[i].Get() == &card) return static_cast<int>(i);
  return -1;
}

void PlayerCrewHand::RemoveCard(ActorCard& card) {
  const int index = IndexOf(card);
  if (index >= 0) cards.erase(cards.begin() + index);
  GetWorld().Destroy(card.GetNode());
  UpdateHandPositions();
}

engine::Vec2 PlayerCrewHand::GetCardPosition(int index) const {
  const int n = std::max(static_cast<int>(cards.size()), 1);
  // Three cards give a width of 136 and steps of 45.3, so card 0 sits at x -45.3 and y about 0.17.
  // Six would need 274 and are squeezed into 260, or less on a narrow canvas. Counting at least
  // one card avoids dividing by zero.
  const float width = std::min({static_cast<float>(n) * 46 - 2, 260.0f, canvasWidth - 20});
  const float x =
      width / static_cast<float>(n) * (static_cast<float>(index) - static_cast<float>(n - 1) / 2.0f);
  return {x, 3 - std::abs(x) / 16};
}

void PlayerCrewHand::UpdateHandPositions() {
  for (size_t i = 0; i < cards.size(); ++i) {
    ActorCard* card = cards[i].Get();
    if (!card) continue;
    card->GetNode().SetSiblingIndex(static_cast<int>(i));
    const engine::Vec2 position = GetCardPosition(static_cast<int>(i));
    if (auto* visual = card->GetComponent<CardVisual>()) {
      visual->MoveTo(position);
    } else {
      Display::MoveTo(engine::Ref<engine::Node>(&card->GetNode()), position, 0.3f);
    }
  }
}

engine::Routine PlayerCrewHand::Hide() {
  for (auto& card : cards) {
    if (!card) continue;
    engine::Ref<engine::Node> node(&card->GetNode());
    Display::MoveY(node, -80, 0.3f);
    Display::SetInteractable(node, false);
  }
  // As long as the move above, so the cards are destroyed only after it. Each is tested again,
  // since it may have gone during the wait.
  co_await engine::Wait(0.3);
  for (auto& card : cards)
    if (card) GetWorld().Destroy(card->GetNode());
  cards.clear();
}

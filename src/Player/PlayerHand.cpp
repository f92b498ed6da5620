#include "Player/PlayerHand.h"

#include <algorithm>
#include <cmath>

#include "AudioManager/AudioManager.h"
#include "Battler/Battler.h"
#include "Battler/BattlerWeapon.h"
#include "Cards/CardEffect.h"
#include "Cards/CardTarget.h"
#include "Cards/CardVisual.h"
#include "Data/SaveData.h"
#include "Player/PlayerMana.h"
#include "Player/PlayerState.h"
#include "States/Battle.h"
#include "States/EnemyState.h"
#include "UI/Display.h"
#include "UI/FxGroup.h"
#include "UI/TutorialPopup.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "Utils/IListExtensions.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

void PlayerHand::Start() {
  Display::OnClick(drawCardButton, [this] { DrawAtCost(); });
  UpdateDeckText();
  UpdateDrawButton();
}

bool PlayerHand::AnyFighterHasTag(CardTag tag) const {
  return playerState && playerState->AnyFighterHasTag(tag);
}

int PlayerHand::GetMaxHandSize() const {
  if (EnemyState::instance && EnemyState::instance->AnyLivingHasTag("RESTRICT_HAND_SIZE")) return 4;
  if (playerState && playerState->AnyLivingHeroHasTag("INCREASE_HAND_SIZE")) return 9;
  return 7;
}

bool PlayerHand::CanDraw() const {
  return static_cast<int>(cards.size()) < GetMaxHandSize() && !deck.empty();
}

bool PlayerHand::HandLocked() const {
  if (playerState)
    for (Battler* hero : playerState->GetCrew())
      if (hero->battlerWeapon && hero->battlerWeapon->cardData) return false;
  for (const auto& card : cards)
    if (card && card->cardData && card->cardData->GetCardType() == CardData::TYPE::WEAPON) return false;
  return true;
}

void PlayerHand::CreateDeck() {
  if (!saveData) return;
  for (const auto& name : saveData->GetData().deck) {
    CardDataPtr record =
        CollectionManager::instance ? CollectionManager::instance->GetCardData(name) : nullptr;
    if (!record) {
      engine::Log::Error("Cannot find card ", name);
      continue;
    }
    deck.push_back(record);
  }
  IListExtensions::Shuffle(deck);
  UpdateDeckText();
}

engine::Routine PlayerHand::DrawStartingHand(int total) {
  co_await engine::Wait(0.5);
  // Each card leaves the pile as it is dealt (a card with no room in the hand is lost all the
  // same), so a draw between two deals takes the next card. A short pile gives what it has.
  for (int i = 0; i < total && !deck.empty(); ++i) {
    CardDataPtr record = deck.front();
    RemoveFromDeck(0);
    CreateCard(record, CardCore::SOURCE::DECK, false);
    co_await engine::Wait(0.3);
  }
  if (playerState) playerState->SelectMiddleCard();
}

std::vector<CardCore*> PlayerHand::DrawCard(int total) {
  std::vector<CardCore*> created;
  for (int n = 0; n < total; ++n) {
    if (!CanDraw()) continue;
    size_t index = 0;
    if (HandLocked()) {
      for (size_t i = 0; i < deck.size(); ++i) {
        if (deck[i] && deck[i]->GetCardType() == CardData::TYPE::WEAPON) {
          index = i;
          break;
        }
      }
    }
    CardDataPtr record = deck[index];
    CardCore* card = CreateCard(record, CardCore::SOURCE::DECK, false);
    deck.erase(deck.begin() + static_cast<std::ptrdiff_t>(index));
    UpdateDeckText();
    if (card) created.push_back(card);
  }
  return created;
}

bool PlayerHand::IsDrawButtonUsable() const {
  const PlayerMana* mana = Mana();
  return CanDraw() && drawLocks.empty() && mana && mana->energy > 0;
}

PlayerMana* PlayerHand::Mana() const {
  return playerState ? playerState->GetBattle().Mana() : nullptr;
}

void PlayerHand::UpdateDrawButton() {
  Display::SetInteractable(drawCardButton, IsDrawButtonUsable());
  Display::Show(lockIcon, !drawLocks.empty());
}

void PlayerHand::AddDrawLock(const std::string& name) {
  drawLocks.push_back(name);
  Display::Show(lockIcon, true);
  UpdateDrawButton();
}

void PlayerHand::RemoveDrawLock(const std::string& name) {
  auto it = std::find(drawLocks.begin(), drawLocks.end(), name);
  if (it != drawLocks.end()) drawLocks.erase(it);
  Display::Show(lockIcon, !drawLocks.empty());
  UpdateDrawButton();
}

void PlayerHand::DrawAtCost() {
  PlayerMana* mana = Mana();
  if (!CanDraw() || !mana || mana->energy <= 0 || !drawLocks.empty()) return;
  mana->ReduceMana(1);
  if (saveData && saveData->GetData().difficulty.drawCardIsRandom == 1 && CollectionManager::instance) {
    auto offer = CollectionManager::instance->GetCardsForSale(*saveData, 1);
    if (!offer.empty()) CreateCard(offer[0], CardCore::SOURCE::OTHER, false);
  } else {
    DrawCard(1);
  }
  if (drawCardTutorial && drawCardTutorial->IsOpen()) drawCardTutorial->Close();
  if (mana->energy == 0 && playerState) playerState->SelectMiddleCard();
  if (AnyFighterHasTag("RESTRICT_DRAW_CARD")) AddDrawLock("temp");
  UpdateDrawButton();
}

CardCore* PlayerHand::CreateCard(const CardDataPtr& record, CardCore::SOURCE source, bool forced, int index) {
  if (!record) return nullptr;
  if (!forced && static_cast<int>(cards.size()) >= GetMaxHandSize()) return nullptr;
  if (!cardPrefab || !handParent) return nullptr;
  AudioManager::PlaySound("Card", true);
  CardCore* card = cardPrefab(*handParent);
  if (!card) return nullptr;
  card->Init(record, source, saveData);
  if (index >= 0 && index <= static_cast<int>(cards.size())) {
    cards.insert(cards.begin() + index, engine::Ref<CardCore>(card));
  } else {
    cards.emplace_back(card);
  }
  const int position = IndexOf(*card);
  if (source != CardCore::SOURCE::DECK) {
    card->GetNode().anchoredPosition = GetCardPosition(position);
    FxGroup::SpawnAt(poofFx, &card->GetNode());
  } else if (deckImage) {
    card->GetNode().SetWorldPosition(deckImage->GetWorldPosition());
  }
  engine::Ref<CardCore> alive(card);
  if (playerState)
    for (Battler* fighter : playerState->GetAllBattlers()) fighter->OnCardCreated(*card);
  UpdateHandPositions();
  return alive.Get();
}

CardCore* PlayerHand::CreateCopy(CardCore& card) {
  CardCore* copy = CreateCard(card.cardData, CardCore::SOURCE::OTHER, false);
  if (!copy) return nullptr;
  copy->SetCost(card.GetCost());
  copy->SetDamage(card.damage);
  copy->SetCharges(card.charges);
  copy->ChangeColor(card.color);
  AudioManager::PlaySound("Card", true);
  return copy;
}

void PlayerHand::AddToDeck(const CardDataPtr& record) {
  if (!record) return;
  deck.push_back(record);
  UpdateDeckText();
  UpdateDrawButton();
}

void PlayerHand::AddRangeToDeck(const std::vector<CardDataPtr>& records) {
  for (const auto& record : records)
    if (record) deck.push_back(record);
  UpdateDeckText();
  UpdateDrawButton();
}

void PlayerHand::RemoveFromDeck(int index) {
  if (index < 0 || index >= static_cast<int>(deck.size())) return;
  deck.erase(deck.begin() + index);
  UpdateDeckText();
  UpdateDrawButton();
}

void PlayerHand::RemoveRangeFromDeck(int index, int count) {
  if (index < 0 || index >= static_cast<int>(deck.size()) || count <= 0) return;
  const int end = std::min(index + count, static_cast<int>(deck.size()));
  deck.erase(deck.begin() + index, deck.begin() + end);
  UpdateDeckText();
  UpdateDrawButton();
}

int PlayerHand::IndexOf(const CardCore& card) const {
  for (size_t i = 0; i < cards.size(); ++i)
    if (cards[i].Get() == &card) return static_cast<int>(i);
  return -1;
}

void PlayerHand::RemoveCard(CardCore& card, engine::Node* keepUnder) {
  const int index = IndexOf(card);
  if (index >= 0) cards.erase(cards.begin() + index);
  if (engine::ScreenReader::Get().IsActive()) {
    const bool needsTarget =
        card.cardData && card.cardData->GetTarget() && card.cardData->GetTarget()->TargetRequired();
    if (!needsTarget) {
      if (!cards.empty() && cards[0]) {
        engine::ScreenReader::Get().SetFocus(&cards[0]->GetNode());
      } else {
        engine::ScreenReader::Get().SetFocus(drawCardButton.Get());
      }
    }
  }
  if (keepUnder) {
    card.GetNode().SetParent(keepUnder);
    card.GetNode().SetActive(false);
  } else {
    GetWorld().Destroy(card.GetNode());
  }
  UpdateHandPositions();
}

std::vector<CardCore*> PlayerHand::GetHandCopy() const {
  std::vector<CardCore*> copy;
  for (const auto& card : cards)
    if (card) copy.push_back(card.Get());
  return copy;
}

void PlayerHand::Discard(CardCore& card) {
  // A nested effect may already have discarded, equipped or replaced it.
  if (IndexOf(card) < 0) return;
  bool mayLeave = true;
  if (card.cardData && playerState) {
    CardDataPtr record = card.cardData;
    for (const auto& effect : record->GetEffects())
      if (effect) mayLeave = effect->OnDiscarded(playerState->GetBattle(), card) && mayLeave;
  }
  discardedThisTurn += 1;
  discardedThisBattle += 1;
  if (mayLeave) {
    const int index = IndexOf(card);
    if (index >= 0) cards.erase(cards.begin() + index);
  }
  bool allYes = true;
  if (playerState)
    for (Battler* fighter : playerState->GetAllBattlers()) allYes = fighter->OnCardDiscarded(card) && allYes;
  if (mayLeave && allYes && card.source == CardCore::SOURCE::DECK && card.cardData) AddToDeck(card.cardData);
  AudioManager::PlaySound("Discard");
  engine::Ref<CardCore> handle(&card);
  if (mayLeave) Display::SetInteractable(engine::Ref<engine::Node>(&card.GetNode()), false);
  if (IsActiveAndEnabled()) StartRoutine(DiscardAnimation(handle, mayLeave));
  UpdateHandPositions();
}

engine::Routine PlayerHand::DiscardAnimation(engine::Ref<CardCore> card, bool leaving) {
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
  Display::MoveY(node, GetCardPosition(card ? IndexOf(*card) : 0).y, 0.2f);
  Display::FadeTo(node, 1, 0.2f);
}

void PlayerHand::Discard(int total) {
  for (int i = 0; i < total; ++i) {
    if (cards.empty()) return;
    const int index = engine::Random::Range(0, static_cast<int>(cards.size()));
    if (CardCore* card = cards[static_cast<size_t>(index)].Get()) Discard(*card);
  }
}

void PlayerHand::Discard(CardData::COLOR colour) {
  std::vector<CardCore*> matching;
  for (const auto& card : cards)
    if (card && card->color == colour) matching.push_back(card.Get());
  if (matching.empty()) return;
  Discard(*matching[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(matching.size())))]);
}

void PlayerHand::Discard(const std::vector<CardCore*>& list) {
  std::vector<engine::Ref<CardCore>> handles(list.begin(), list.end());
  for (auto& card : handles)
    if (card) Discard(*card);
}

void PlayerHand::Replace(CardCore& card, const CardDataPtr& record) {
  if (!record) return;
  const int index = IndexOf(card);
  if (index < 0) return;
  cards.erase(cards.begin() + index);
  GetWorld().Destroy(card.GetNode());
  CreateCard(record, CardCore::SOURCE::OTHER, true, index);
}

void PlayerHand::RandomiseCards(int total) {
  std::vector<CardCore*> copy = GetHandCopy();
  IListExtensions::Shuffle(copy);
  const size_t n = std::min(static_cast<size_t>(std::max(total, 0)), copy.size());
  std::vector<engine::Ref<CardCore>> chosen(copy.begin(), copy.begin() + static_cast<std::ptrdiff_t>(n));
  for (auto& card : chosen) {
    if (!card || !CollectionManager::instance || !saveData) continue;
    auto offer = CollectionManager::instance->GetCardsForSale(*saveData, 1);
    if (!offer.empty()) Replace(*card, offer[0]);
  }
}

void PlayerHand::RandomiseCards(const std::string& cardName) {
  std::vector<engine::Ref<CardCore>> matching;
  for (const auto& card : cards)
    if (card && card->cardData && card->cardData->GetName() == cardName) matching.push_back(card);
  for (auto& card : matching) {
    if (!card || !CollectionManager::instance || !saveData) continue;
    auto offer = CollectionManager::instance->GetCardsForSale(*saveData, 1);
    if (!offer.empty()) Replace(*card, offer[0]);
  }
}

void PlayerHand::RandomiseIntoWeapons(const std::vector<int>& positions) {
  if (!CollectionManager::instance) return;
  std::vector<CardDataPtr> weapons = CollectionManager::instance->GetWeapons();
  for (int p : positions) {
    if (p < 0 || p >= static_cast<int>(cards.size()) || p >= static_cast<int>(weapons.size())) continue;
    if (CardCore* card = cards[static_cast<size_t>(p)].Get()) Replace(*card, weapons[static_cast<size_t>(p)]);
  }
}

void PlayerHand::RandomReduceCost(int total) {
  std::vector<CardCore*> pool;
  for (const auto& card : cards)
    if (card && card->cardData && card->cardData->GetCardType() != CardData::TYPE::ITEM)
      pool.push_back(card.Get());
  IListExtensions::Shuffle(pool);
  for (size_t i = 0; i < std::min(static_cast<size_t>(std::max(total, 0)), pool.size()); ++i)
    pool[i]->ReduceCost(1);
}

void PlayerHand::RandomIncreaseCost(int total) {
  std::vector<CardCore*> pool;
  for (const auto& card : cards)
    if (card && card->cardData && card->cardData->GetCardType() != CardData::TYPE::ITEM)
      pool.push_back(card.Get());
  IListExtensions::Shuffle(pool);
  for (size_t i = 0; i < std::min(static_cast<size_t>(std::max(total, 0)), pool.size()); ++i)
    pool[i]->IncreaseCost(1);
}

void PlayerHand::RandomIncreaseCost(CardData::COLOR colour) {
  std::vector<CardCore*> pool;
  for (const auto& card : cards)
    if (card && card->color == colour) pool.push_back(card.Get());
  if (pool.empty()) return;
  pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))]->IncreaseCost(1);
}

void PlayerHand::RandomReduceDamage(int total) {
  std::vector<CardCore*> pool;
  for (const auto& card : cards)
    if (card && card->cardData && card->cardData->GetCardType() == CardData::TYPE::WEAPON)
      pool.push_back(card.Get());
  IListExtensions::Shuffle(pool);
  for (size_t i = 0; i < std::min(static_cast<size_t>(std::max(total, 0)), pool.size()); ++i)
    pool[i]->ReduceDamage(1);
}

void PlayerHand::OnTurnStart(int turn) {
  discardedThisTurn = 0;
  for (CardCore* card : GetHandCopy()) card->OnTurnStart();
  if (turn == 1) {
    CreateDeck();
    int total = 5;
    if (AnyFighterHasTag("START_DRAW_THREE")) {
      total = 3;
    } else if (playerState && playerState->AnyLivingHeroHasTag("STARTING_HAND_PLUS_ONE")) {
      total = 6;
    }
    if (IsActiveAndEnabled()) StartRoutine(DrawStartingHand(total));
  } else {
    DrawCard(1);
    if (playerState) playerState->SelectMiddleCard();
  }
  if (lockDrawCardNextTurn) {
    lockDrawCardNextTurn = false;
    AddDrawLock("temp");
  }
  UpdateDrawButton();
}

void PlayerHand::OnTurnEnd() {
  std::erase(drawLocks, std::string("temp"));
  Display::SetInteractable(drawCardButton, false);
  Display::Show(lockIcon, !drawLocks.empty());
  std::vector<engine::Ref<CardCore>> copy(cards.begin(), cards.end());
  for (auto& card : copy)
    if (card) card->OnTurnEnd();
  if (AnyFighterHasTag("RESHUFFLE")) Reshuffle();
}

void PlayerHand::OnDamageTaken(int damage) {
  for (CardCore* card : GetHandCopy()) card->OnDamageTaken(damage);
}

void PlayerHand::OnBlock() {
  for (CardCore* card : GetHandCopy()) card->OnBlock();
}

void PlayerHand::Reshuffle() {
  for (auto& card : cards) {
    if (!card) continue;
    if (card->source == CardCore::SOURCE::DECK && card->cardData) deck.push_back(card->cardData);
    GetWorld().Destroy(card->GetNode());
  }
  cards.clear();
  IListExtensions::Shuffle(deck);
  UpdateDeckText();
  UpdateHandPositions();
  if (IsActiveAndEnabled()) StartRoutine(DrawStartingHand(2));
}

engine::Vec2 PlayerHand::GetCardPosition(int index) const {
  const int n = std::max(static_cast<int>(cards.size()), 1);
  const float width = std::min({static_cast<float>(n) * 50 - 2, 260.0f, canvasWidth - 20});
  const float x =
      width / static_cast<float>(n) * (static_cast<float>(index) - static_cast<float>(n - 1) / 2.0f);
  const float y = 3 - std::abs(x) / 16;
  return {x, y};
}

void PlayerHand::UpdateHandPositions() {
  for (size_t i = 0; i < cards.size(); ++i) {
    CardCore* card = cards[i].Get();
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

void PlayerHand::UpdateDeckText() {
  const int count = static_cast<int>(deck.size());
  if (count == shownDeckCount_) return;
  shownDeckCount_ = count;
  Display::SetText(deckText, std::to_string(count));
}

#include "States/Battle.h"

#include <algorithm>

#include "AudioManager/AudioManager.h"
#include "UI/ChooseOverlay.h"
#include "Utils/CollectionManager.h"

ChooseOverlay* Battle::Chooser() const {
  return chooser.Get();
}

std::vector<Battler*> Battle::Crew() const {
  return player_->GetCrew();
}

std::vector<Battler*> Battle::Enemies() const {
  return Enemy() ? Enemy()->GetAll() : std::vector<Battler*>();
}

std::vector<Battler*> Battle::All() const {
  std::vector<Battler*> all = Crew();
  for (Battler* enemy : Enemies()) all.push_back(enemy);
  return all;
}

std::vector<CardCore*> Battle::HandCards() const {
  return Hand() ? Hand()->GetHandCopy() : std::vector<CardCore*>();
}

std::vector<CardCore*> Battle::HandCards(const std::function<bool(const CardCore&)>& keep) const {
  std::vector<CardCore*> result;
  for (CardCore* card : HandCards())
    if (keep(*card)) result.push_back(card);
  return result;
}

int Battle::HandSize() const {
  return Hand() ? static_cast<int>(Hand()->HandSize()) : 0;
}

std::vector<CardCore*> Battle::PlayedThisTurn() const {
  std::vector<CardCore*> played;
  for (const auto& card : player_->cardsPlayedThisTurn)
    if (card) played.push_back(card.Get());
  return played;
}

int Battle::PlayedCount() const {
  return static_cast<int>(player_->cardsPlayedThisTurn.size());
}

int Battle::PlayedCount(CardData::COLOR color) const {
  int count = 0;
  for (CardCore* card : PlayedThisTurn()) count += card->color == color;
  return count;
}

bool Battle::IsWeaponCard(const CardCore& card) {
  return card.cardData && card.cardData->GetCardType() == CardData::TYPE::WEAPON;
}

bool Battle::IsWeaponCard(const CardCore& card, CardData::WEAPON_TYPE weaponType) {
  return IsWeaponRecord(card.cardData.get(), weaponType);
}

bool Battle::IsWeaponRecord(const CardData* record, CardData::WEAPON_TYPE weaponType) {
  return record && record->GetCardType() == CardData::TYPE::WEAPON && record->GetWeaponType() == weaponType;
}

bool Battle::HasWeapon(const Battler* battler) {
  return battler && battler->battlerWeapon && battler->battlerWeapon->HasWeapon();
}

bool Battle::WeaponIs(const Battler* battler, CardData::WEAPON_TYPE weaponType) {
  return HasWeapon(battler) && battler->battlerWeapon->cardData->GetWeaponType() == weaponType;
}

void Battle::AddBlock(Battler* battler, int value) {
  if (battler && battler->battlerHealth) battler->battlerHealth->AddBlock(value);
}

void Battle::Heal(Battler* battler, int value) {
  if (battler && battler->battlerHealth) battler->battlerHealth->ApplyHeal(value);
}

void Battle::Hit(Battler* battler, int damage, const AnimationDataPtr& animation, Battler* source) {
  if (battler && battler->battlerHealth) battler->battlerHealth->ApplyDamage(damage, animation.get(), source);
}

void Battle::AddBurn(Battler* battler, int value) {
  if (battler && battler->battlerHealth) battler->battlerHealth->AddBurn(value);
}

int Battle::Block(const Battler* battler) {
  return battler && battler->battlerHealth ? battler->battlerHealth->block : 0;
}

int Battle::Burn(const Battler* battler) {
  return battler && battler->battlerHealth ? battler->battlerHealth->burn : 0;
}

void Battle::GainDamage(Battler* battler, int value, bool temporary) {
  if (battler && battler->battlerWeapon) battler->battlerWeapon->IncreaseAttackDamage(value, temporary);
}

void Battle::GainCharges(Battler* battler, int value) {
  if (battler && battler->battlerWeapon) battler->battlerWeapon->IncreaseCharges(value);
}

int Battle::PermanentDamage(const Battler* battler) {
  return HasWeapon(battler) ? battler->battlerWeapon->damage : 0;
}

void Battle::RemoveWeapon(Battler* battler) {
  if (HasWeapon(battler)) battler->battlerWeapon->RemoveWeapon();
}

void Battle::MoveToTop(Battler* battler) {
  if (!battler) return;
  if (battler->isHero) {
    player_->MoveToTop(*battler);
  } else if (Enemy()) {
    Enemy()->MoveToTop(*battler);
  }
}

void Battle::MoveToBottom(Battler* battler) {
  if (!battler) return;
  if (battler->isHero) {
    player_->MoveToBottom(*battler);
  } else if (Enemy()) {
    Enemy()->MoveToBottom(*battler);
  }
}

void Battle::MoveUp(Battler* battler) {
  if (!battler) return;
  if (battler->isHero) {
    player_->MoveUp(*battler);
  } else if (Enemy()) {
    Enemy()->MoveUp(*battler);
  }
}

void Battle::MoveDown(Battler* battler) {
  if (!battler) return;
  if (battler->isHero) {
    player_->MoveDown(*battler);
  } else if (Enemy()) {
    Enemy()->MoveDown(*battler);
  }
}

std::vector<CardCore*> Battle::Draw(int total) {
  return Hand() ? Hand()->DrawCard(total) : std::vector<CardCore*>();
}

CardCore* Battle::Create(const CardDataPtr& record, CardCore::SOURCE source, bool forced) {
  return Hand() ? Hand()->CreateCard(record, source, forced) : nullptr;
}

void Battle::IncreaseEnergy(int value) {
  mana_.IncreaseEnergy(value);
}

void Battle::ColorChanged(CardData::COLOR previous) {
  for (Battler* fighter : player_->GetAllBattlers()) fighter->OnColorChange(previous);
}

CardDataPtr Battle::TakeRecordFromPile(const std::function<bool(const CardData&)>& keep) {
  PlayerHand* hand = Hand();
  if (!hand) return nullptr;
  std::vector<CardDataPtr> candidates;
  for (const auto& record : hand->deck)
    if (record && keep(*record)) candidates.push_back(record);
  CardDataPtr chosen = Pick(std::move(candidates));
  if (!chosen) return nullptr;
  auto it = std::find(hand->deck.begin(), hand->deck.end(), chosen);
  hand->RemoveFromDeck(static_cast<int>(it - hand->deck.begin()));
  return chosen;
}

CardCore* Battle::TakeFromPile(const std::function<bool(const CardData&)>& keep) {
  PlayerHand* hand = Hand();
  if (!hand) return nullptr;
  std::vector<CardDataPtr> candidates;
  for (const auto& record : hand->deck)
    if (record && keep(*record)) candidates.push_back(record);
  CardDataPtr chosen = Pick(std::move(candidates));
  if (!chosen) return nullptr;
  CardCore* card = hand->CreateCard(chosen, CardCore::SOURCE::DECK, true);
  auto it = std::find(hand->deck.begin(), hand->deck.end(), chosen);
  if (it != hand->deck.end()) hand->RemoveFromDeck(static_cast<int>(it - hand->deck.begin()));
  return card;
}

CardDataPtr Battle::Junk() const {
  return catalog ? catalog->GetCardData("Junk") : nullptr;
}

std::vector<CardDataPtr> Battle::AllRecords() const {
  if (!catalog) return {};
  return catalog->GetLibrary().LoadCards("Data");
}

std::vector<CardDataPtr> Battle::Weapons(CardData::WEAPON_TYPE kind) const {
  if (!catalog) return {};
  return catalog->GetWeapons(kind);
}

void Battle::PlaySound(std::string_view name) {
  AudioManager::PlaySound(name);
}

/*
 * Gives the card effects one place to query and change the battle. Hand, Mana, Crew and Enemies
 * start from the current player and enemy state, and the other helpers build on them. They test
 * for missing pieces on the way, so outside a battle queries return null, zero or an empty list
 * and actions do nothing. Effects can therefore chain calls without checking each step.
 */
#include "Cards/Effects/EffectBattle.h"

#include <algorithm>

#include "AudioManager/AudioManager.h"
#include "Utils/CollectionManager.h"

PlayerHand* EffectBattle::Hand() {
  return Player() ? Player()->playerHand.Get() : nullptr;
}

PlayerMana* EffectBattle::Mana() {
  return Player() ? Player()->playerMana.Get() : nullptr;
}

std::vector<Battler*> EffectBattle::Crew() {
  return Player() ? Player()->GetCrew() : std::vector<Battler*>();
}

std::vector<Battler*> EffectBattle::Enemies() {
  return Enemy() ? Enemy()->GetAll() : std::vector<Battler*>();
}

// Crew come first, then enemies; effects that hit everyone strike in this order.
std::vector<Battler*> EffectBattle::All() {
  std::vector<Battler*> all = Crew();
  for (Battler* enemy : Enemies()) all.push_back(enemy);
  return all;
}

// A copy, so callers may discard or create cards while looping over it.
std::vector<CardCore*> EffectBattle::HandCards() {
  return Hand() ? Hand()->GetHandCopy() : std::vector<CardCore*>();
}

std::vector<CardCore*> EffectBattle::HandCards(const std::function<bool(const CardCore&)>& keep) {
  std::vector<CardCore*> result;
  for (CardCore* card : HandCards())
    if (keep(*card)) result.push_back(card);
  return result;
}

int EffectBattle::HandSize() {
  return Hand() ? static_cast<int>(Hand()->HandSize()) : 0;
}

// Skips handles whose card no longer exists, so the list can be shorter than the number of cards
// played.
std::vector<CardCore*> EffectBattle::PlayedThisTurn() {
  std::vector<CardCore*> played;
  if (Player())
    for (const auto& card : Player()->cardsPlayedThisTurn)
      if (card) played.push_back(card.Get());
  return played;
}

// Counts the entries themselves, including those whose card is gone. After three plays with one
// card gone this gives 3, while PlayedThisTurn lists 2.
int EffectBattle::PlayedCount() {
  return Player() ? static_cast<int>(Player()->cardsPlayedThisTurn.size()) : 0;
}

// Needs the card to read its colour, so cards that are gone are not counted here.
int EffectBattle::PlayedCount(CardData::COLOR color) {
  int count = 0;
  for (CardCore* card : PlayedThisTurn()) count += card->color == color;
  return count;
}

// Compares names as if each "(Clone)" in the record's name were absent. For "Astra(Clone)" against
// "Astra", five letters match, the marker is dropped and the result is true.
bool EffectBattle::IsNamed(const CardData* record, std::string_view name) {
  if (!record) return false;
  static constexpr std::string_view clone = "(Clone)";
  std::string_view rest = record->GetName();
  size_t matched = 0;
  while (!rest.empty()) {
    // Tested before the letters, so the marker is skipped wherever it stands and never compared
    // with name.
    if (rest.substr(0, clone.size()) == clone) {
      rest.remove_prefix(clone.size());
    } else if (matched < name.size() && rest.front() == name[matched]) {
      rest.remove_prefix(1);
      ++matched;
    } else {
      return false;
    }
  }
  // Rejects a record name that ran out early: "Astr" matches 4 of the 5 letters of "Astra".
  return matched == name.size();
}

bool EffectBattle::IsWeaponCard(const CardCore& card) {
  return card.cardData && card.cardData->GetCardType() == CardData::TYPE::WEAPON;
}

// A card without a record passes null on, which IsWeaponRecord answers with false.
bool EffectBattle::IsWeaponCard(const CardCore& card, CardData::WEAPON_TYPE weaponType) {
  return IsWeaponRecord(card.cardData.get(), weaponType);
}

// Also usable on pile entries, which are records without a CardCore. The card type is checked
// before the weapon type is asked for.
bool EffectBattle::IsWeaponRecord(const CardData* record, CardData::WEAPON_TYPE weaponType) {
  return record && record->GetCardType() == CardData::TYPE::WEAPON && record->GetWeaponType() == weaponType;
}

// A fighter can have the weapon component with nothing equipped, so both are tested.
bool EffectBattle::HasWeapon(const Battler* battler) {
  return battler && battler->battlerWeapon && battler->battlerWeapon->HasWeapon();
}

// HasWeapon must come first, since cardData is dereferenced without a test of its own.
bool EffectBattle::WeaponIs(const Battler* battler, CardData::WEAPON_TYPE weaponType) {
  return HasWeapon(battler) && battler->battlerWeapon->cardData->GetWeaponType() == weaponType;
}

void EffectBattle::AddBlock(Battler* battler, int value) {
  if (battler && battler->battlerHealth) battler->battlerHealth->AddBlock(value);
}

void EffectBattle::Heal(Battler* battler, int value) {
  if (battler && battler->battlerHealth) battler->battlerHealth->ApplyHeal(value);
}

// A null source is passed on as it is, for damage that no fighter dealt.
void EffectBattle::Hit(Battler* battler, int damage, const AnimationDataPtr& animation, Battler* source) {
  if (battler && battler->battlerHealth) battler->battlerHealth->ApplyDamage(damage, animation.get(), source);
}

void EffectBattle::AddBurn(Battler* battler, int value) {
  if (battler && battler->battlerHealth) battler->battlerHealth->AddBurn(value);
}

// A fighter without a health component reads as 0, the same as one with no block.
int EffectBattle::Block(const Battler* battler) {
  return battler && battler->battlerHealth ? battler->battlerHealth->block : 0;
}

int EffectBattle::Burn(const Battler* battler) {
  return battler && battler->battlerHealth ? battler->battlerHealth->burn : 0;
}

// Checks only that the weapon component exists; callers that need an equipped weapon test
// HasWeapon themselves.
void EffectBattle::GainDamage(Battler* battler, int value, bool temporary) {
  if (battler && battler->battlerWeapon) battler->battlerWeapon->IncreaseAttackDamage(value, temporary);
}

void EffectBattle::GainCharges(Battler* battler, int value) {
  if (battler && battler->battlerWeapon) battler->battlerWeapon->IncreaseCharges(value);
}

// Reads the stored damage field rather than calling GetDamage.
int EffectBattle::PermanentDamage(const Battler* battler) {
  return HasWeapon(battler) ? battler->battlerWeapon->damage : 0;
}

void EffectBattle::RemoveWeapon(Battler* battler) {
  if (HasWeapon(battler)) battler->battlerWeapon->RemoveWeapon();
}

// Heroes and enemies keep separate line-ups, so isHero decides which side does the move. The other
// three moves are routed in the same way.
void EffectBattle::MoveToTop(Battler* battler) {
  if (!battler) return;
  if (battler->isHero) {
    if (Player()) Player()->MoveToTop(*battler);
  } else if (Enemy()) {
    Enemy()->MoveToTop(*battler);
  }
}

void EffectBattle::MoveToBottom(Battler* battler) {
  if (!battler) return;
  if (battler->isHero) {
    if (Player()) Player()->MoveToBottom(*battler);
  } else if (Enemy()) {
    Enemy()->MoveToBottom(*battler);
  }
}

void EffectBattle::MoveUp(Battler* battler) {
  if (!battler) return;
  if (battler->isHero) {
    if (Player()) Player()->MoveUp(*battler);
  } else if (Enemy()) {
    Enemy()->MoveUp(*battler);
  }
}

void EffectBattle::MoveDown(Battler* battler) {
  if (!battler) return;
  if (battler->isHero) {
    if (Player()) Player()->MoveDown(*battler);
  } else if (Enemy()) {
    Enemy()->MoveDown(*battler);
  }
}

// Returns the cards drawn so the caller can alter them; the list may be empty.
std::vector<CardCore*> EffectBattle::Draw(int total) {
  return Hand() ? Hand()->DrawCard(total) : std::vector<CardCore*>();
}

CardCore* EffectBattle::Create(const CardDataPtr& record, CardCore::SOURCE source, bool forced) {
  return Hand() ? Hand()->CreateCard(record, source, forced) : nullptr;
}

void EffectBattle::IncreaseEnergy(int value) {
  if (Mana()) Mana()->IncreaseEnergy(value);
}

// Removes a matching record from the pile and returns it without making a card. Null means there
// was no hand or no match, and the pile is then unchanged.
CardDataPtr EffectBattle::TakeRecordFromPile(const std::function<bool(const CardData&)>& keep) {
  PlayerHand* hand = Hand();
  if (!hand) return nullptr;
  std::vector<CardDataPtr> candidates;
  for (const auto& record : hand->deck)
    if (record && keep(*record)) candidates.push_back(record);
  CardDataPtr chosen = Pick(std::move(candidates));
  if (!chosen) return nullptr;
  // The chosen record came from this pile and nothing has altered it since, so the search finds
  // it. If the pile holds the same record twice, only the first entry goes.
  auto it = std::find(hand->deck.begin(), hand->deck.end(), chosen);
  hand->RemoveFromDeck(static_cast<int>(it - hand->deck.begin()));
  return chosen;
}

// Like TakeRecordFromPile, but puts the record into the hand as a card and returns that card.
CardCore* EffectBattle::TakeFromPile(const std::function<bool(const CardData&)>& keep) {
  PlayerHand* hand = Hand();
  if (!hand) return nullptr;
  std::vector<CardDataPtr> candidates;
  for (const auto& record : hand->deck)
    if (record && keep(*record)) candidates.push_back(record);
  CardDataPtr chosen = Pick(std::move(candidates));
  if (!chosen) return nullptr;
  // Marked as coming from the deck, so rules that count cards not from the deck pass it over.
  CardCore* card = hand->CreateCard(chosen, CardCore::SOURCE::DECK, true);
  // Searched for only after CreateCard, as an index taken earlier could be stale if the pile
  // changed meanwhile; that is also why the end is tested.
  auto it = std::find(hand->deck.begin(), hand->deck.end(), chosen);
  if (it != hand->deck.end()) hand->RemoveFromDeck(static_cast<int>(it - hand->deck.begin()));
  return card;
}

// Null when there is no collection manager, so callers must be ready for that.
CardDataPtr EffectBattle::Junk() {
  return CollectionManager::instance ? CollectionManager::instance->GetCardData("Junk") : nullptr;
}

// Asks the library on each call; nothing is kept here, so a caller needing the list repeatedly
// should hold on to it.
std::vector<CardDataPtr> EffectBattle::AllRecords() {
  if (!CollectionManager::instance) return {};
  return CollectionManager::instance->GetLibrary().LoadCards("Data");
}

void EffectBattle::PlaySound(std::string_view name) {
  AudioManager::PlaySound(name);
}

/*
 * Offers a set of cards and carries out one purchase action on those picked. The constructor fills
 * offered_ once, from the catalog or from a shuffled copy of the deck, and picks_ holds indexes
 * into that list. Apply or Skip then closes the edit for good and reports through closed_. Deck
 * entries are plain strings that carry their upgrades as tokens after colons, so an edit finds its
 * entry by exact text.
 */
#include "Shop/DeckEdit.h"

#include <algorithm>

#include "Cards/CardData.h"
#include "Data/SaveData.h"
#include "Data/SaveJson.h"
#include "Utils/CollectionManager.h"
#include "Utils/IListExtensions.h"
#include "engine/core/Log.h"

namespace {

// The upgrade token an action adds to a deck entry; empty for the actions that add or remove.
const char* TokenOf(PurchaseAction action) {
  using T = PurchaseAction;
  // These words are written into saved deck entries, so a changed word would no longer match the
  // decks already saved.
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
      // ApplyTo takes an empty token as a sign to leave the entry alone.
      return "";
  }
}

CardData::COLOR TargetColor(PurchaseAction action) {
  using T = PurchaseAction;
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

bool Suits(const CardData& card, PurchaseAction action) {
  using T = PurchaseAction;
  switch (action) {
    case T::UPGRADE_WEAPON_DAMAGE:
    case T::UPGRADE_WEAPON_CHARGE:
      // Damage and charge need a weapon without an upgrade, so a weapon already upgraded is not
      // offered again.
      return card.GetCardType() == CardData::TYPE::WEAPON && !card.IsUpgraded();
    case T::REDUCE_CARD_COST:
      // A card that costs 0 has nothing left to reduce.
      return card.GetCost() >= 1 && !card.IsUpgraded();
    case T::CHANGE_CARD_COLOR_RED:
    case T::CHANGE_CARD_COLOR_BLUE:
    case T::CHANGE_CARD_COLOR_GREEN:
    case T::CHANGE_CARD_COLOR_YELLOW:
      // Only the present colour matters here, so an upgraded card can still be recoloured.
      return card.GetColor() != TargetColor(action);
    default:
      return true;
  }
}

}  // namespace

DeckEdit::DeckEdit(SaveData& saveData, CollectionManager& catalog, TYPE action, int selectable, int total,
                   Closed closed)
    : saveData_(saveData), action_(action), selectable_(selectable), closed_(std::move(closed)) {
  switch (action) {
    case TYPE::SELECT_A_CARD:
      for (const auto& card : catalog.GetCardsForSale(saveData, total)) offered_.push_back(card->GetName());
      break;
    case TYPE::SELECT_AN_ITEM:
      for (const auto& card : catalog.GetItems(total, false)) offered_.push_back(card->GetName());
      break;
    default: {
      // The shuffle works on a copy, which keeps the order of the saved deck.
      std::vector<std::string> deck = saveData.GetData().deck;
      IListExtensions::Shuffle(deck);
      // SuitableEntries keeps the first matches it meets, so the shuffle before it is what makes
      // the offer random.
      offered_ = SuitableEntries(catalog, deck, action, total);
      break;
    }
  }
}

bool DeckEdit::IsPicked(std::size_t index) const {
  return std::find(picks_.begin(), picks_.end(), index) != picks_.end();
}

bool DeckEdit::Pick(std::size_t index) {
  if (!open_) return false;
  if (index >= offered_.size()) {
    engine::Log::Warning("A deck edit has no card ", index, " to pick; it offers ", offered_.size());
    return false;
  }
  auto found = std::find(picks_.begin(), picks_.end(), index);
  if (found != picks_.end()) {
    // Picking a card a second time takes the pick back.
    picks_.erase(found);
    return true;
  }
  // At the limit the oldest pick makes room: with two allowed and 4 and 7 picked, picking 1 leaves
  // 7 and 1. A limit of 0 or less means no limit.
  if (selectable_ > 0 && static_cast<int>(picks_.size()) >= selectable_) picks_.erase(picks_.begin());
  picks_.push_back(index);
  return true;
}

bool DeckEdit::Apply() {
  if (!open_) return false;
  std::vector<std::string>& deck = saveData_.GetData().deck;
  // Pick has already checked the indexes. Two equal entries can both be upgraded, since the first
  // change alters its text and the next search finds the other copy.
  for (std::size_t pick : picks_) ApplyTo(deck, action_, offered_[pick]);
  // Closing before the callback makes a call to Apply or Skip from inside it return at once.
  open_ = false;
  // Applying without a pick closes the edit too, and reports false just as Skip does.
  const bool applied = !picks_.empty();
  if (closed_) closed_(*this, applied);
  return applied;
}

void DeckEdit::Skip() {
  if (!open_) return;
  open_ = false;
  if (closed_) closed_(*this, false);
}

std::vector<std::string> DeckEdit::SuitableEntries(CollectionManager& catalog,
                                                   const std::vector<std::string>& shuffledDeck, TYPE action,
                                                   int total) {
  std::vector<std::string> kept;
  for (const std::string& entry : shuffledDeck) {
    const CardDataPtr card = catalog.GetCardData(entry);
    // An entry the catalog does not know is passed over and stays in the deck.
    if (card && Suits(*card, action)) kept.push_back(entry);
    if (static_cast<int>(kept.size()) >= total) break;
  }
  return kept;
}

void DeckEdit::ApplyTo(std::vector<std::string>& deck, TYPE action, const std::string& savedCardName) {
  switch (action) {
    case TYPE::DUPLICATE_CARD:
    case TYPE::SELECT_A_CARD:
    case TYPE::SELECT_AN_ITEM:
      SaveJson::Add(deck, savedCardName, "deck", SaveJson::maxDeck);
      return;
    default:
      break;
  }
  // The search stops at the first equal entry, so one copy is changed and its twins stay as they
  // are.
  auto entry = std::find(deck.begin(), deck.end(), savedCardName);
  if (entry == deck.end()) return;
  if (action == TYPE::REMOVE_CARD) {
    deck.erase(entry);
    return;
  }
  const std::string token = TokenOf(action);
  // Tokens pile up in the order bought: "Name:RED" with a cost upgrade becomes "Name:RED:COST".
  if (!token.empty()) *entry += ":" + token;
}

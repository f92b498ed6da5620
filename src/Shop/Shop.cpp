/*
 * Runs a shop visit on the saved run and tells one listener what happened. Open fills the slots
 * from a new draw or the saved stock; both Buy forms lead to Purchase, which takes the credits,
 * marks the slot, reports and lets the card's effects call back into the shop. The slots in memory
 * and the run's string lists describe the same shelves, matched by index. Effects that need a
 * choice leave an edit or table behind, whose callback saves and reports once it is decided.
 */
#include "Shop/Shop.h"

#include <algorithm>

#include "Cards/CardEffect.h"
#include "Data/SaveData.h"
#include "Data/SaveJson.h"
#include "Data/Values.h"
#include "Shop/BlackJack.h"
#include "Shop/DeckEdit.h"
#include "Utils/CollectionManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

// The record name of a stock entry: the text before its first ":".
std::string StockName(const std::string& entry) {
  // `Name:SOLD` gives `Name`; with no colon, find returns npos and the whole entry is kept.
  return entry.substr(0, entry.find(':'));
}

bool StockSold(const std::string& entry) {
  return entry.find(':') != std::string::npos;
}

// SlotAt returns a reference, so its empty answer needs an object that outlives the call.
const Shop::Slot kNoSlot;

}  // namespace

// Both references are kept, so the save data and the catalog must outlive the shop.
Shop::Shop(SaveData& saveData, CollectionManager& catalog, Saver saver)
    : saveData_(saveData), catalog_(catalog), saver_(std::move(saver)) {}

Shop::~Shop() = default;

void Shop::Report(ShopEvent event) const {
  if (listener_) listener_(event);
}

void Shop::Open() {
  // The shelves of a visit come from the run's place, whatever was drawn before the shop opened.
  if (const uint32_t seed = saveData_.ShopSeed()) engine::Random::Seed(seed);
  // An empty card list means there is no stock to restore. Sold entries stay in the list, so a
  // bought-out shelf comes back as sold instead of being drawn again.
  if (saveData_.GetData().shopCards.empty())
    DrawStock();
  else
    RestoreStock();
  Report({ShopEvent::Kind::Opened});
  Save();
}

// Fills the slots and rewrites the saved lists together. With four cards for sale, slots 4 and 5
// are empty and only four names are saved.
void Shop::DrawStock() {
  PersitentData& run = saveData_.GetData();
  const std::vector<CardDataPtr> forSale = catalog_.GetCardsForSale(saveData_, static_cast<int>(kCardSlots));
  const std::vector<CardDataPtr> vouchersForSale = catalog_.GetVouchersForSale(saveData_);
  run.shopCards.clear();
  run.shopVouchers.clear();
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    const CardDataPtr card = i < forSale.size() ? forSale[i] : nullptr;
    if (card) run.shopCards.push_back(card->GetName());
    cards_[i] = {card, false};
  }
  for (std::size_t i = 0; i < vouchers_.size(); ++i) {
    const CardDataPtr card = i < vouchersForSale.size() ? vouchersForSale[i] : nullptr;
    if (card) run.shopVouchers.push_back(card->GetName());
    vouchers_[i] = {card, false};
  }
}

void Shop::RestoreStock() {
  const PersitentData& run = saveData_.GetData();
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    const bool stocked = i < run.shopCards.size();
    const CardDataPtr card = stocked ? catalog_.GetCardData(StockName(run.shopCards[i])) : nullptr;
    if (stocked && !card) engine::Log::Warning("The shop's card ", run.shopCards[i], " is no longer made");
    // An unstocked slot has a null card, which stops the test before it reads past the list. A
    // card no longer made leaves its slot empty, but its entry stays, so later indices still
    // match.
    cards_[i] = {card, card && StockSold(run.shopCards[i])};
  }
  for (std::size_t i = 0; i < vouchers_.size(); ++i) {
    const bool stocked = i < run.shopVouchers.size();
    const CardDataPtr card = stocked ? catalog_.GetVoucher(StockName(run.shopVouchers[i])) : nullptr;
    if (stocked && !card)
      engine::Log::Warning("The shop's voucher ", run.shopVouchers[i], " is no longer made");
    vouchers_[i] = {card, card && StockSold(run.shopVouchers[i])};
  }
}

const Shop::Slot& Shop::SlotAt(Shelf shelf, std::size_t slot) const {
  if (shelf == Shelf::CARDS) return slot < cards_.size() ? cards_[slot] : kNoSlot;
  return slot < vouchers_.size() ? vouchers_[slot] : kNoSlot;
}

bool Shop::CanBuy(const CardData& card) const {
  return saveData_.GetData().credits >= card.GetPrice(saveData_) && card.CanPurchase(saveData_);
}

bool Shop::CanBuy(Shelf shelf, std::size_t slot) const {
  const Slot& at = SlotAt(shelf, slot);
  return at.card && !at.sold && CanBuy(*at.card);
}

bool Shop::Buy(Shelf shelf, std::size_t slot) {
  if (!CanBuy(shelf, slot)) return false;
  PersitentData& run = saveData_.GetData();
  const bool vouchers = shelf == Shelf::VOUCHERS;
  Slot& at = vouchers ? vouchers_[slot] : cards_[slot];
  // A copy, since an effect or the listener may restock this slot while Purchase still uses the
  // card.
  const CardDataPtr card = at.card;
  Purchase(card, &at, vouchers ? &run.shopVouchers : &run.shopCards, slot);
  return true;
}

void Shop::Buy(const CardDataPtr& card) {
  if (!card) return;
  PersitentData& run = saveData_.GetData();
  // Matches by name, cards before vouchers, passing over sold slots. With no match the purchase
  // still goes through, and its event keeps slot -1.
  auto shown = [&card](const Slot& s) { return s.card && !s.sold && s.card->GetName() == card->GetName(); };
  if (auto found = std::find_if(cards_.begin(), cards_.end(), shown); found != cards_.end())
    return Purchase(card, &*found, &run.shopCards, static_cast<std::size_t>(found - cards_.begin()));
  if (auto found = std::find_if(vouchers_.begin(), vouchers_.end(), shown); found != vouchers_.end())
    return Purchase(card, &*found, &run.shopVouchers, static_cast<std::size_t>(found - vouchers_.begin()));
  Purchase(card, nullptr, nullptr, 0);
}

void Shop::Purchase(const CardDataPtr& card, Slot* slot, std::vector<std::string>* stock, std::size_t index) {
  PersitentData& run = saveData_.GetData();
  // Buying by record makes no price check, so 3 credits against a price of 5 end at 0, not -2.
  run.credits = std::max(run.credits - card->GetPrice(saveData_), 0);
  // Shop cards are never upgraded: the plain record name is the saved name.
  if (card->GetCardType() != CardData::TYPE::VOUCHER)
    SaveJson::Add(run.deck, card->GetName(), "deck", SaveJson::maxDeck);
  ShopEvent bought{ShopEvent::Kind::Bought, card};
  if (slot) {
    slot->sold = true;
    // The index can lie past the list when Stock filled a slot it could not save. The colon test
    // keeps the mark from being added twice.
    if (stock && index < stock->size() && !StockSold((*stock)[index])) (*stock)[index] += ":SOLD";
    bought.slot = static_cast<int>(index);
    bought.voucher = stock == &run.shopVouchers;
  }
  // Goes out before the effects run, so the listener hears of the purchase ahead of events such as
  // DeckEditOpened.
  Report(bought);
  for (const auto& effect : card->GetEffects())
    if (effect) effect->OnPurchase(*this, card, saveData_);
  // Comes last to take in what the effects changed; healing, levelling and the boss draw do not
  // call Save themselves.
  Save();
}

// Exactly 5 credits is enough and leaves 0. The generator is not seeded again, so the draw goes on
// from its current state.
bool Shop::ReRoll() {
  PersitentData& run = saveData_.GetData();
  if (run.credits < kRerollCost) return false;
  run.credits -= kRerollCost;
  DrawStock();
  Report({ShopEvent::Kind::Restocked});
  Save();
  return true;
}

void Shop::Leave() {
  PersitentData& run = saveData_.GetData();
  // The empty lists make the next Open draw afresh. Save runs before the report, so it is done
  // before a listener moves on.
  run.shopCards.clear();
  run.shopVouchers.clear();
  cards_ = {};
  vouchers_ = {};
  Save();
  Report({ShopEvent::Kind::Left});
}

void Shop::Stock(Shelf shelf, std::size_t slot, CardDataPtr card) {
  const bool vouchers = shelf == Shelf::VOUCHERS;
  if (slot >= (vouchers ? vouchers_.size() : cards_.size()) || !card) {
    engine::Log::Warning("The shop has no slot ", slot, " to stock", card ? "" : " with nothing");
    return;
  }
  // With four names saved, slot 4 is appended, while slot 5 is filled in memory only. Calling Save
  // is left to the caller.
  std::vector<std::string>& stock =
      vouchers ? saveData_.GetData().shopVouchers : saveData_.GetData().shopCards;
  // The saved stock lists the slots from the first; a gap before this one cannot be written.
  if (slot < stock.size())
    stock[slot] = card->GetName();
  else if (slot == stock.size())
    stock.push_back(card->GetName());
  else
    engine::Log::Warning("The shop's slot ", slot,
                         " is stocked but not saved: the slots before it are empty");
  (vouchers ? vouchers_[slot] : cards_[slot]) = {card, false};
  ShopEvent stocked{ShopEvent::Kind::Stocked, std::move(card), static_cast<int>(slot), vouchers};
  Report(stocked);
}

bool Shop::Save() const {
  return saver_ && saver_(saveData_);
}

DeckEdit* Shop::Editing() const {
  return editing_ && editing_->IsOpen() ? editing_.get() : nullptr;
}

std::shared_ptr<DeckEdit> Shop::SharedEditing() const {
  return editing_ && editing_->IsOpen() ? editing_ : nullptr;
}

BlackJack* Shop::Table() const {
  return table_ && !table_->IsSettled() ? table_.get() : nullptr;
}

void Shop::ImplantChoiceTaken() {
  // An extra call is ignored, so the count does not go below zero.
  if (implantChoicesDue_ > 0) --implantChoicesDue_;
}

// Replacing an open edit sends no DeckEditSkipped for it. The callback holds the shop's address,
// so an edit shared with a view must not be closed after the shop is gone.
void Shop::OpenDeckEdit(PurchaseAction action, int selectable, int total) {
  // A second purchase while an edit is open starts afresh; the first changes nothing.
  editing_ = std::make_shared<DeckEdit>(
      saveData_, catalog_, action, selectable, total, [this](const DeckEdit&, bool applied) {
        // The voucher was paid and saved when bought; its edit
        // must reach the file too, or continuing would bring
        // back the old deck with the voucher spent.
        if (applied) Save();
        Report({applied ? ShopEvent::Kind::DeckEditApplied : ShopEvent::Kind::DeckEditSkipped});
      });
  Report({ShopEvent::Kind::DeckEditOpened});
}

void Shop::OpenBlackJack() {
  // Each table plays one round from a full deck, shuffled only when it is dealt.
  table_ = std::make_shared<BlackJack>(saveData_, catalog_.GetLibrary().LoadPlayingCards("Data/PlayingCards"),
                                       [this](const BlackJack&) {
                                         // Saved as the credits change, so quitting cannot undo a loss.
                                         Save();
                                         Report({ShopEvent::Kind::TableSettled});
                                       });
  Report({ShopEvent::Kind::TableOpened});
}

void Shop::ChooseImplant() {
  ++implantChoicesDue_;
  Report({ShopEvent::Kind::ImplantChoiceDue});
}

void Shop::LevelUpCrew() {
  const auto& thresholds = Values::levelThresholds;
  for (CrewMember& member : saveData_.GetData().crew) {
    // A hero at the top of the table has no next level to reach.
    if (member.level < 0 || member.level >= static_cast<int>(thresholds.size())) continue;
    // The old level is the index, so this comes before the increment: a member at level 0 gets
    // thresholds[0] and becomes level 1.
    member.xp = thresholds[static_cast<std::size_t>(member.level)];
    member.level += 1;
    member.maxHealth += 2;
    member.health += 2;
  }
  Report({ShopEvent::Kind::CrewLevelled});
}

// At 8 of 10 health, a heal of 5 stops at 10. The event carries the 5 asked for, not the 2 gained.
void Shop::HealCrew(int heal) {
  for (CrewMember& member : saveData_.GetData().crew)
    if (member.health > 0) member.health = std::min(member.health + heal, member.maxHealth);
  ShopEvent healed{ShopEvent::Kind::CrewHealed};
  healed.amount = heal;
  Report(healed);
}

void Shop::ReRollBoss() {
  saveData_.RerollBoss();
  Report({ShopEvent::Kind::BossRerolled});
}

void Shop::AddCoins(int increment) {
  // Coins go to the settings, not the run record, and reach the file with the next Save.
  SaveJson::AddCount(saveData_.settings.coins, increment);
  ShopEvent added{ShopEvent::Kind::CoinsAdded};
  added.amount = increment;
  Report(added);
}

/*
 * Puts the queries and actions of a running fight behind one class. Calls go on to the player's
 * state, the enemy side, the hand with its draw pile, the energy and the card catalog. Defer and
 * Settle add a queue of delayed steps, run in order of time, and PayVictory turns the fight's
 * results into credits on the run. player_ is used without a test and must be set before these
 * calls; the catalog, the save data and the enemy side may be absent, and each use of them has a
 * fallback.
 */
#include "States/Battle.h"

#include <algorithm>

#include "AudioManager/AudioManager.h"
#include "Data/SaveData.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "engine/core/Log.h"

std::vector<Battler*> Battle::Crew() const {
  return player_->GetCrew();
}

std::vector<Battler*> Battle::Enemies() const {
  return Enemy() ? Enemy()->GetAll() : std::vector<Battler*>();
}

std::vector<Battler*> Battle::All() const {
  // Crew first, then enemies: callers that walk the list meet the heroes before their opponents.
  std::vector<Battler*> all = Crew();
  for (Battler* enemy : Enemies()) all.push_back(enemy);
  return all;
}

std::vector<CardCore*> Battle::HandCards() const {
  return hand_.GetHandCopy();
}

std::vector<CardCore*> Battle::HandCards(const std::function<bool(const CardCore&)>& keep) const {
  std::vector<CardCore*> result;
  // The filter runs over a copy of the hand, so the hand itself stays as it was.
  for (CardCore* card : HandCards())
    if (keep(*card)) result.push_back(card);
  return result;
}

int Battle::HandSize() const {
  return static_cast<int>(hand_.HandSize());
}

std::vector<CardCore*> Battle::PlayedThisTurn() const {
  return player_->cardsPlayedThisTurn;
}

int Battle::PlayedCount() const {
  return static_cast<int>(player_->cardsPlayedThisTurn.size());
}

int Battle::PlayedCount(CardData::COLOR color) const {
  int count = 0;
  // The comparison counts as 1 or 0, so two matching cards among five give 2.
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
  // HasWeapon must come first: it rules out an absent battler or weapon slot before cardData is
  // read.
  return HasWeapon(battler) && battler->battlerWeapon->cardData->GetWeaponType() == weaponType;
}

void Battle::AddBlock(Battler* battler, int value) {
  // An absent battler or one without health is skipped silently. Heal, Hit and AddBurn follow the
  // same rule, so callers may pass an empty slot.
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
  // No battler or no health reads as 0, the same as having no block.
  return battler && battler->battlerHealth ? battler->battlerHealth->block : 0;
}

int Battle::Burn(const Battler* battler) {
  return battler && battler->battlerHealth ? battler->battlerHealth->burn : 0;
}

void Battle::GainDamage(Battler* battler, int value, bool temporary) {
  // Only the weapon component is required here, whereas RemoveWeapon and PermanentDamage also ask
  // whether a weapon is held.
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

namespace {

// A hero moves on the crew side, an enemy on the enemy side; nothing moves an absent slot.
template <typename Move>
void MoveOnItsSide(PlayerState& player, PlayerState::Enemies* enemies, Battler* battler, Move move) {
  if (!battler) return;
  // The side follows from isHero alone. Without an enemy side an enemy's move does nothing.
  if (battler->isHero) {
    move(player, *battler);
  } else if (enemies) {
    move(*enemies, *battler);
  }
}

}  // namespace

void Battle::MoveToTop(Battler* battler) {
  // The generic lambda is called with either the player state or the enemy side, so both must
  // offer the same move method. The three moves below work alike.
  MoveOnItsSide(*player_, Enemy(), battler, [](auto& side, Battler& b) { side.MoveToTop(b); });
}

void Battle::MoveToBottom(Battler* battler) {
  MoveOnItsSide(*player_, Enemy(), battler, [](auto& side, Battler& b) { side.MoveToBottom(b); });
}

void Battle::MoveUp(Battler* battler) {
  MoveOnItsSide(*player_, Enemy(), battler, [](auto& side, Battler& b) { side.MoveUp(b); });
}

void Battle::MoveDown(Battler* battler) {
  MoveOnItsSide(*player_, Enemy(), battler, [](auto& side, Battler& b) { side.MoveDown(b); });
}

std::vector<CardCore*> Battle::Draw(int total) {
  return hand_.DrawCard(total);
}

CardCore* Battle::Create(const CardDataPtr& record, CardCore::SOURCE source, bool forced) {
  return hand_.CreateCard(record, source, forced);
}

void Battle::IncreaseEnergy(int value) {
  mana_.IncreaseEnergy(value);
}

void Battle::ColorChanged(CardData::COLOR previous) {
  // Both sides hear of the change, each fighter receiving the colour that was active before it.
  for (Battler* fighter : player_->GetAllBattlers()) fighter->OnColorChange(previous);
}

CardDataPtr Battle::PickFromPile(const std::function<bool(const CardData&)>& keep) const {
  std::vector<CardDataPtr> candidates;
  // Null entries are skipped before keep sees them, so the filter can rely on a real record. Each
  // copy of a card in the pile is a candidate of its own.
  for (const auto& record : hand_.deck)
    if (record && keep(*record)) candidates.push_back(record);
  return Pick(std::move(candidates));
}

void Battle::RemoveFirstFromPile(const CardDataPtr& record) {
  // Only the first match goes, so other copies stay in the pile. The iterator becomes an index
  // because RemoveFromDeck takes a position; a record not found changes nothing.
  auto it = std::find(hand_.deck.begin(), hand_.deck.end(), record);
  if (it != hand_.deck.end()) hand_.RemoveFromDeck(static_cast<int>(it - hand_.deck.begin()));
}

CardDataPtr Battle::TakeRecordFromPile(const std::function<bool(const CardData&)>& keep) {
  // Takes the bare record out of the pile without making a card, unlike TakeFromPile. Null means
  // nothing was picked and the pile is unchanged.
  CardDataPtr chosen = PickFromPile(keep);
  if (chosen) RemoveFirstFromPile(chosen);
  return chosen;
}

CardCore* Battle::TakeFromPile(const std::function<bool(const CardData&)>& keep) {
  CardDataPtr chosen = PickFromPile(keep);
  if (!chosen) return nullptr;
  // Made before it leaves the pile, as the card's own hooks have always seen it.
  CardCore* card = hand_.CreateCard(chosen, CardCore::SOURCE::DECK, true);
  RemoveFirstFromPile(chosen);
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

int Battle::CostBuff(CardData::COLOR colour) const {
  // The temporary buff applies to each colour, the ongoing ones to their own. With a temporary
  // buff of 1 and a blue buff of 2, blue gets 3 and red gets 1 plus its own buff.
  int total = player_->tempCostBuff;
  if (colour == CardData::COLOR::BLUE) total += player_->ongoingBlueBuff;
  if (colour == CardData::COLOR::RED) total += player_->ongoingRedBuff;
  return total;
}

bool Battle::AnyFighterHasTag(CardTag tag) const {
  return player_->AnyFighterHasTag(tag);
}

bool Battle::AnyLivingHeroHasTag(CardTag tag) const {
  return player_->AnyLivingHeroHasTag(tag);
}

bool Battle::AnyLivingEnemyHasTag(CardTag tag) const {
  // Without an enemy side the answer is false.
  return Enemy() && Enemy()->AnyLivingHasTag(tag);
}

bool Battle::CrewArmed() const {
  for (Battler* hero : player_->GetCrew())
    if (hero->battlerWeapon && hero->battlerWeapon->cardData) return true;
  return false;
}

std::vector<CardDataPtr> Battle::DeckRecords() const {
  std::vector<CardDataPtr> records;
  if (!player_->saveData) return records;
  for (const auto& name : player_->saveData->GetData().deck) {
    CardDataPtr record = catalog ? catalog->GetCardData(name) : nullptr;
    // An unknown name is logged and left out, so the result can be shorter than the deck and its
    // positions need not match the deck's.
    if (!record) {
      engine::Log::Error("Cannot find card ", name);
      continue;
    }
    records.push_back(std::move(record));
  }
  return records;
}

bool Battle::DrawIsRandom() const {
  // The catalog is part of the test, so a true answer also promises that there is one to draw
  // from.
  return player_->saveData && player_->saveData->GetData().difficulty.drawCardIsRandom == 1 && catalog;
}

CardDataPtr Battle::CardForSale() {
  if (!catalog || !player_->saveData) return nullptr;
  auto offer = catalog->GetCardsForSale(*player_->saveData, 1);
  return offer.empty() ? nullptr : offer[0];
}

std::vector<CardDataPtr> Battle::AllWeapons() const {
  return catalog ? catalog->GetWeapons() : std::vector<CardDataPtr>();
}

void Battle::CardCreated(CardCore& card) {
  for (Battler* fighter : player_->GetAllBattlers()) fighter->OnCardCreated(card);
}

bool Battle::CardDiscarded(CardCore& card) {
  bool allYes = true;
  // The call stands left of &&, so each fighter is told of the discard even after one has said no.
  // With allYes first, the rest would be skipped.
  for (Battler* fighter : player_->GetAllBattlers()) allYes = fighter->OnCardDiscarded(card) && allYes;
  return allYes;
}

void Battle::Defer(double beat, std::function<void()> then) {
  // The beat counts from settledTo_, the time the queue has reached. With settledTo_ at 2, a beat
  // of 0.5 is due at 2.5. The running number deferred_ keeps steps with the same due time in the
  // order they were added.
  later_.push_back(Later{settledTo_ + beat, deferred_++, std::move(then)});
}

void Battle::Settle() {
  // Runs until the queue is empty, including steps that other steps add on the way. A step that
  // keeps deferring another would keep this loop going.
  while (!later_.empty()) {
    // Called before the next step is chosen, so anything it defers is already considered in the
    // search below.
    if (beforeStep) beforeStep();
    auto next = std::min_element(later_.begin(), later_.end(), [](const Later& a, const Later& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // The step is moved out and erased before it runs: it may call Defer, and growing the vector
    // can invalidate the iterator.
    std::function<void()> then = std::move(next->then);
    // The time never runs backwards, even if a step was given a negative beat. It is set before
    // the step runs, so the step's own Defer calls count from its due time.
    settledTo_ = std::max(settledTo_, next->due);
    later_.erase(next);
    then();
  }
}

std::vector<Battle::VictoryBonus> Battle::PayVictory() {
  using Kind = VictoryBonus::Kind;
  std::vector<VictoryBonus> bonuses;
  bonuses.push_back({Kind::Victory, 0, 10});
  const int turn = player_->turn;
  // The range check keeps turn - 1 within the reward table: turn 1 reads entry 0, turn 8 entry 7.
  // Other turns earn no entry in the list.
  if (turn >= 1 && turn <= 8)
    bonuses.push_back({Kind::Turns, turn, kTurnRewards[static_cast<size_t>(turn - 1)]});
  // Ordered from the highest threshold down, with a stop at the first one reached, so only the
  // best tier pays. A maximum of 35 misses 40, meets 30 and pays 15; below 10 nothing is added.
  for (const auto& [least, credits] :
       {std::pair{40, 20}, std::pair{30, 15}, std::pair{20, 10}, std::pair{10, 5}}) {
    if (maxDamageOneTurn >= least) {
      bonuses.push_back({Kind::MaxDamage, least, credits});
      break;
    }
  }
  if (maxKillsOneTurn == 3) {
    bonuses.push_back({Kind::MaxKills, 3, 20});
  } else if (maxKillsOneTurn == 2) {
    bonuses.push_back({Kind::MaxKills, 2, 10});
  }
  SaveData* save = player_->saveData;
  if (save && catalog) {
    PersitentData& run = save->GetData();
    // A copy, because paid vouchers are erased from run.vouchers inside the loop, which would
    // invalidate iteration over the live list.
    const std::vector<std::string> vouchers = run.vouchers;
    for (const auto& name : vouchers) {
      CardDataPtr voucher = catalog->GetVoucher(name);
      if (!voucher) continue;
      const auto& effects = voucher->GetEffects();
      bool pays = false;
      // The tags are tried in order and only the first match counts, so a voucher pays at most
      // once.
      if (CardUtils::HasTag("NEXT_ROUND_TOUGH", effects)) {
        bonuses.push_back({Kind::Tough, 0, 25});
        pays = true;
      } else if (CardUtils::HasTag("JUNK_CHALLENGE", effects)) {
        bonuses.push_back({Kind::JunkChallenge, 0, 20});
        // Completing this challenge also removes each deck entry whose name contains "Junk".
        std::erase_if(run.deck,
                      [](const std::string& card) { return card.find("Junk") != std::string::npos; });
        pays = true;
      } else if (CardUtils::HasTag("TURN_LIMIT_CHALLENGE", effects)) {
        bonuses.push_back({Kind::TurnChallenge, 0, 20});
        pays = true;
      }
      if (pays) {
        // One entry is erased per payment. A voucher held twice appears twice in the copy, so it
        // pays twice and both entries go.
        auto it = std::find(run.vouchers.begin(), run.vouchers.end(), name);
        if (it != run.vouchers.end()) run.vouchers.erase(it);
      }
    }
  }
  int sum = 0;
  for (const VictoryBonus& bonus : bonuses) sum += bonus.credits;
  // Without a save the bonuses are still returned for showing, but nothing is credited. The base
  // 10, a damage maximum of 35 and two kills make 10 + 15 + 10 = 35, plus any turn reward.
  if (save) save->GetData().credits += sum;
  return bonuses;
}

std::vector<CardDataPtr> Battle::RewardItems(int count) {
  const SaveData* save = player_->saveData;
  // A fight without a save counts as standard mode.
  const bool standard = !save || save->settings.mode == "standard";
  std::vector<CardDataPtr> items = catalog ? catalog->GetItems(count, standard) : std::vector<CardDataPtr>();
  if (items.empty()) engine::Log::Info("Loot with no items in the catalog: nothing to choose");
  return items;
}

void Battle::AddCoin() {
  player_->AddCoins(1);
}

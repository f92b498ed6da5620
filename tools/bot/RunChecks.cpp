/*
 * Tests a bot's run for states that must not occur and reports the first one as text, with an
 * empty optional meaning nothing was found. One half compares a purchase with a snapshot taken
 * before it. The other inspects the live battle through PlayerState::instance and compares saves
 * with the run in memory. The three ways of getting a save all end in CheckSavedRun, which does
 * the comparing and counting. Reset has to come before a run's first check, because the battle,
 * the card allowance and the last write time carry over from call to call.
 */
#include "bot/RunChecks.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "Battler/Battler.h"
#include "Battler/BattlerHealth.h"
#include "Battler/BattlerWeapon.h"
#include "Cards/CardView.h"
#include "Data/SaveData.h"
#include "Player/PlayerHand.h"
#include "Player/PlayerMana.h"
#include "Player/PlayerState.h"
#include "States/Battle.h"
#include "States/EnemyState.h"
#include "Utils/SaveSystem.h"

namespace bot {

// Must be built before the shop takes the purchase, as credits and copies are read here. name_ is
// declared before copies_, so it is already set when the count uses it.
PurchaseCheck::PurchaseCheck(const PersitentData& run, std::string name, bool voucher)
    : name_(std::move(name)),
      voucher_(voucher),
      credits_(run.credits),
      copies_(std::count(run.deck.begin(), run.deck.end(), name_)) {}

bool PurchaseCheck::Paid(const PersitentData& run) const {
  return run.credits < credits_;
}

bool PurchaseCheck::CreditsUnchanged(const PersitentData& run) const {
  return run.credits == credits_;
}

// A purchase that took no credits has nothing to prove. Copies are compared by count because the
// deck may already hold the card: with two before, a paid purchase needs at least three after.
// Vouchers skip that test but still need their slot sold.
std::optional<std::string> PurchaseCheck::Landed(const PersitentData& run, bool slotSold) const {
  if (!Paid(run)) return std::nullopt;
  if (!voucher_ && std::count(run.deck.begin(), run.deck.end(), name_) <= copies_)
    return "bought " + name_ + " for " + std::to_string(credits_ - run.credits) +
           " credits and it is not in the deck";
  if (!slotSold) return "bought " + name_ + " and its slot is not sold";
  return std::nullopt;
}

void RunChecks::Reset(std::filesystem::path saveFile) {
  saveFile_ = std::move(saveFile);
  // The file an earlier run left is that run's: only a write from now on is this run's.
  std::error_code error;
  lastWrite_ = std::filesystem::last_write_time(saveFile_, error);
  // With no file there yet, the default time stands in, so the first write shows up as a change.
  if (error) lastWrite_ = {};
  battle_ = {};
  allowance_ = 0;
  savesChecked_ = 0;
}

std::optional<std::string> RunChecks::Check(const SaveData& save) {
  const PersitentData& run = save.standardData;
  if (run.credits < 0) return "credits below 0: " + std::to_string(run.credits);
  PlayerState* player = PlayerState::instance;
  if (!player || !player->playerHand) {
    // Forgetting the battle here makes the next one count as new, with a fresh allowance and
    // energy maximum.
    battle_ = {};
    return std::nullopt;
  }
  if (battle_.Get() != player) {
    // A new battle: its deck is the run's, as it stood when the battle began.
    battle_ = engine::Ref<PlayerState>(player);
    // This overwrites the allowance, so AddedToDeck counts only after the battle's first Check. A
    // deck of 20 and a chooser adding one card give 21.
    allowance_ = static_cast<int>(run.deck.size());
    maxEnergy_ = -1;
  }
  // Every slot, the fallen too: a fighter below 0 is one the living lists leave out.
  std::vector<Battler*> fighters;
  for (const auto& hero : player->battlers)
    if (hero) fighters.push_back(hero.Get());
  if (player->enemyState)
    for (const auto& enemy : player->enemyState->battlers)
      if (enemy && enemy->battlerHealth && enemy->enemyData) fighters.push_back(enemy.Get());
  for (Battler* fighter : fighters) {
    if (!fighter->battlerHealth || !(fighter->crewData || fighter->enemyData)) continue;
    const BattlerHealth& health = *fighter->battlerHealth;
    if (health.health < 0 || health.health > health.maxHealth)
      return fighter->GetName() + "'s health " + std::to_string(health.health) + " outside 0.." +
             std::to_string(health.maxHealth);
  }
  // Gains may lift the energy over its maximum for the turn; the maximum itself never moves in play.
  const PlayerMana& mana = *player->GetBattle().Mana();
  if (mana.energy < 0) return "energy below 0: " + std::to_string(mana.energy);
  // -1 means not read yet: the battle's first check records the maximum and later ones compare
  // with it.
  if (maxEnergy_ < 0) maxEnergy_ = mana.maxEnergy;
  if (mana.maxEnergy != maxEnergy_)
    return "the energy's maximum moved in play from " + std::to_string(maxEnergy_) + " to " +
           std::to_string(mana.maxEnergy);

  const PlayerHand& hand = *player->playerHand;
  std::set<const CardCore*> seen;
  // Counts the deck's cards wherever they can be seen, starting with the pile. Cards from another
  // source are left out, and played cards drop out of the sum, so only an excess is an error: 18
  // in the pile, 2 in hand and 1 weapon make 21, too many for an allowance of 20.
  int fromDeck = static_cast<int>(hand.deck.size());
  for (const CardCore* card : hand.cards) {
    if (!card) return "a card of the hand is gone but still listed";
    if (!seen.insert(card).second) return "a card is in the hand twice";
    if (!card->cardData) return "a card of the hand has no record";
    if (card->source == CardCore::SOURCE::DECK) ++fromDeck;
  }
  for (const CardCore* played : player->cardsPlayedThisTurn)
    if (played && seen.count(played))
      return played->cardData ? "the played " + played->cardData->GetName() + " is still in the hand"
                              : "a played card is still in the hand";
  for (Battler* hero : player->GetCrew())
    if (hero->battlerWeapon && hero->battlerWeapon->HasWeapon() &&
        hero->battlerWeapon->source == CardCore::SOURCE::DECK)
      ++fromDeck;
  if (fromDeck > allowance_)
    return std::to_string(fromDeck) + " cards of the deck in play (pile " + std::to_string(hand.deck.size()) +
           ", hand and weapons) where the battle began with " + std::to_string(allowance_) +
           " and the choosers' picks";
  return std::nullopt;
}

std::optional<std::string> RunChecks::CheckSaved(const SaveData& save) {
  std::error_code error;
  const auto written = std::filesystem::last_write_time(saveFile_, error);
  if (error || written == lastWrite_) return std::nullopt;
  // Stored before the text is read, so one write is checked once, even if it fails to decode.
  lastWrite_ = written;
  std::ifstream file(saveFile_);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return CheckSavedText(text, save);
}

std::optional<std::string> RunChecks::CheckSavedText(const std::string& text, const SaveData& save) {
  std::string why;
  const auto stored = system_.Decode(text, &why);
  if (!stored) return "the saved file does not decode: " + why;
  // A save that decodes without a run is compared as a default-constructed one.
  return CheckSavedRun(stored->standardData ? *stored->standardData : PersitentData{}, save);
}

std::optional<std::string> RunChecks::CheckWrittenNow(const SaveData& save) {
  // Encodes and decodes in memory, so no file is touched and lastWrite_ stays as it was.
  return CheckSavedText(system_.Encode(SaveSystem::Stored(save)), save);
}

std::optional<std::string> RunChecks::CheckSavedRun(const PersitentData& saved, const SaveData& save) {
  ++savesChecked_;
  if (!(saved == save.standardData)) {
    // Equality has already decided the result; the JSON forms only serve to name the keys that
    // differ.
    const auto a = saved.ToJson(), b = save.standardData.ToJson();
    std::string keys;
    for (auto it = b.begin(); it != b.end(); ++it)
      if (!a.contains(it.key()) || a[it.key()] != it.value()) keys += (keys.empty() ? "" : ", ") + it.key();
    return "the saved run differs from the run in memory in: " + keys;
  }
  return std::nullopt;
}

}  // namespace bot

/*
 * Serves content records by list, by name and as random selections. The list getters fill their
 * Lazy member through library_ on first use, and the name lookups and selections go through those
 * getters, so no caller has to load anything beforehand. Selections copy shared pointers into a
 * new vector before shuffling, which leaves the kept lists in their loaded order. Sale and implant
 * selections also read the run in SaveData, and GetVouchersForSale writes to it.
 */
#include "Utils/CollectionManager.h"

#include <algorithm>

#include "Data/SaveData.h"
#include "Data/SaveJson.h"
#include "Utils/IListExtensions.h"

CollectionManager* CollectionManager::instance = nullptr;

namespace {

// Returns the first match in list order, or null when there is none. Records are used without a
// null check, so the lists must hold none.
template <typename T>
std::shared_ptr<const T> FindByName(const std::vector<std::shared_ptr<const T>>& list,
                                    std::string_view name) {
  for (const auto& record : list)
    if (record->GetName() == name) return record;
  return nullptr;
}

// For shared pointers this compares identity, not content: two separate copies of one record count
// as different.
template <typename T>
bool Contains(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Empty parts are kept, so the result has one part more than there are separators: "a::b" gives
// "a", "" and "b", and an empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    parts.emplace_back(text.substr(start, at == std::string_view::npos ? text.npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

}  // namespace

CollectionManager::CollectionManager(std::filesystem::path resources, CardEffectRegistry registry)
    : library_(std::move(resources), std::move(registry)) {
  // A catalog made while another is registered works on its own but does not replace it.
  if (!instance) instance = this;
}

CollectionManager::~CollectionManager() {
  // Only the registered catalog clears the pointer, so destroying a second one leaves the first
  // reachable.
  if (instance == this) instance = nullptr;
}

const std::vector<CrewDataPtr>& CollectionManager::GetAllCrewData() {
  // The flag is separate from the list so that a folder that yields no records is not loaded again
  // on each call. The other list getters work the same way, and the references they return stay
  // valid as long as the catalog.
  if (!crewData.loaded) crewData.list = library_.LoadCrew("Data/Crew"), crewData.loaded = true;
  return crewData.list;
}
const std::vector<CardEffectPtr>& CollectionManager::GetCoreImplants() {
  if (!coreImplants.loaded)
    coreImplants.list = library_.LoadEffects("Data/Implants"), coreImplants.loaded = true;
  return coreImplants.list;
}
const std::vector<CardEffectPtr>& CollectionManager::GetClassImplants() {
  // The crew folder is read for three kinds of record: crew, these effects and the class cards.
  if (!classImplants.loaded)
    classImplants.list = library_.LoadEffects("Data/Crew"), classImplants.loaded = true;
  return classImplants.list;
}
const std::vector<CardEffectPtr>& CollectionManager::GetEnemyImplants() {
  if (!enemyImplants.loaded)
    enemyImplants.list = library_.LoadEffects("Data/Enemies/Implants"), enemyImplants.loaded = true;
  return enemyImplants.list;
}
const std::vector<CardEffectPtr>& CollectionManager::GetBossImplants() {
  if (!bossImplants.loaded)
    bossImplants.list = library_.LoadEffects("Data/Effects/Bosses"), bossImplants.loaded = true;
  return bossImplants.list;
}
const std::vector<WaveDataPtr>& CollectionManager::GetWaves() {
  if (!waves.loaded) waves.list = library_.LoadWaves("Data/Waves"), waves.loaded = true;
  return waves.list;
}
const std::vector<CardDataPtr>& CollectionManager::GetAllItems() {
  if (!items.loaded) items.list = library_.LoadCards("Data/Cards/Items"), items.loaded = true;
  return items.list;
}
const std::vector<CardDataPtr>& CollectionManager::GetCoreCards() {
  if (!coreCards.loaded) coreCards.list = library_.LoadCards("Data/Cards"), coreCards.loaded = true;
  return coreCards.list;
}
const std::vector<CardDataPtr>& CollectionManager::GetClassCards() {
  if (!classCards.loaded) classCards.list = library_.LoadCards("Data/Crew"), classCards.loaded = true;
  return classCards.list;
}
const std::vector<CardDataPtr>& CollectionManager::GetAllVouchers() {
  if (!vouchers.loaded) vouchers.list = library_.LoadCards("Data/Vouchers"), vouchers.loaded = true;
  return vouchers.list;
}
const std::vector<CardDataPtr>& CollectionManager::GetChallenges() {
  if (!challenges.loaded) challenges.list = library_.LoadCards("Data/Challenges"), challenges.loaded = true;
  return challenges.list;
}
const std::vector<EnemyDataPtr>& CollectionManager::GetEnemies() {
  if (!enemies.loaded) enemies.list = library_.LoadEnemies("Data/Enemies"), enemies.loaded = true;
  return enemies.list;
}

CrewDataPtr CollectionManager::GetCrewData(std::string_view name) {
  return FindByName(GetAllCrewData(), name);
}

CardDataPtr CollectionManager::GetCardData(std::string_view savedName) {
  // An empty map means it is not built yet. emplace keeps the first entry of a name, so listing
  // the core cards first lets them win over class cards. The keys are views and need the names to
  // stay in place inside the records, which the map's values keep alive.
  if (cardsByName_.empty()) {
    for (const auto* list : {&GetCoreCards(), &GetClassCards()})
      for (const auto& card : *list) cardsByName_.emplace(card->GetName(), card);
  }
  const size_t colon = savedName.find(':');
  // Without a colon the position is npos and substr takes the whole name. "Name:A:B" looks up
  // "Name".
  auto found = cardsByName_.find(savedName.substr(0, colon));
  CardDataPtr record = found == cardsByName_.end() ? nullptr : found->second;
  // An unknown name gives null even when it carries upgrade tokens.
  if (!record || colon == std::string_view::npos) return record;
  std::vector<std::string> parts = Split(savedName, ':');
  // Upgrades go onto a copy, because the record found is shared with the lists and with every
  // other holder. For "Name:A:B" the tokens passed are "A" and "B"; the first part is the name
  // itself.
  auto copy = std::make_shared<CardData>(*record);
  copy->ApplyUpgrades(std::vector<std::string>(parts.begin() + 1, parts.end()));
  return copy;
}

// One lookup covers both kinds, so a saved name need not say whether it is a voucher or a
// challenge. A voucher wins if both have the name.
CardDataPtr CollectionManager::GetVoucher(std::string_view name) {
  if (auto voucher = FindByName(GetAllVouchers(), name)) return voucher;
  return FindByName(GetChallenges(), name);
}

// Class implants are searched first and win over a core implant of the same name.
CardEffectPtr CollectionManager::GetImplant(std::string_view name) {
  if (auto implant = FindByName(GetClassImplants(), name)) return implant;
  return FindByName(GetCoreImplants(), name);
}

CardEffectPtr CollectionManager::GetEnemyImplant(std::string_view name) {
  if (auto implant = FindByName(GetBossImplants(), name)) return implant;
  return FindByName(GetEnemyImplants(), name);
}

WaveDataPtr CollectionManager::GetWave(std::string_view name) {
  return FindByName(GetWaves(), name);
}

EnemyDataPtr CollectionManager::GetEnemyData(std::string_view name) {
  return FindByName(GetEnemies(), name);
}

// Asks the library on every call; the catalog keeps no list of these records.
ClassDataPtr CollectionManager::GetClassData(CrewData::CLASS_TYPE classType) {
  const std::string title = CrewData::ClassTitleName(classType);
  return library_.LoadClass("Data/Crew/" + title + "/" + title);
}

AnimationDataPtr CollectionManager::GetAnimation(std::string_view name) {
  if (!animationsIndexed_) {
    // A flag is used instead of testing the map, so a folder without animations is not loaded
    // again on each lookup.
    animationsIndexed_ = true;
    for (const auto& animation : library_.LoadAnimations("Data/Animations"))
      if (animation) animationsByName_.emplace(animation->GetName(), animation);
  }
  auto found = animationsByName_.find(name);
  return found == animationsByName_.end() ? nullptr : found->second;
}

AudioDataPtr CollectionManager::GetAudio(std::string_view name) {
  return library_.LoadAudioList("Data/Audio/" + std::string(name));
}

std::vector<CardDataPtr> CollectionManager::GetCardsForSale(const SaveData& saveData, int total) {
  const PersitentData& run = saveData.GetData();
  const int disabled = run.difficulty.disableColor;
  auto colorAllowed = [&](const CardData& card) {
    // 0 means no colour is disabled; other values are compared with the colour's enum number.
    return disabled == 0 || static_cast<int>(card.GetColor()) != disabled;
  };

  std::vector<CardDataPtr> pool;
  for (const auto& card : GetCoreCards())
    if (colorAllowed(*card) && card->CanPurchase(saveData)) pool.push_back(card);

  if (run.difficulty.noShopRestrictions == 1) {
    // A disabled colour stays out here too: its cards never enter the sale pool.
    for (const auto& card : GetClassCards())
      if (colorAllowed(*card) && card->CanPurchase(saveData)) pool.push_back(card);
  } else {
    std::vector<CrewData::CLASS_TYPE> classes;
    for (const auto& member : run.crew)
      if (auto crew = GetCrewData(member.crewName)) classes.push_back(crew->GetClassType());
    for (const auto& card : GetClassCards())
      if (Contains(classes, card->GetClassType()) && colorAllowed(*card) && card->CanPurchase(saveData))
        pool.push_back(card);
  }

  // Shuffling before the cut makes the kept cards a random sample of the whole pool.
  IListExtensions::Shuffle(pool);
  // A negative total would become a huge number in the unsigned cast and nothing would be cut, so
  // it is treated as 0.
  if (total < 0) total = 0;
  if (pool.size() > static_cast<std::size_t>(total)) pool.resize(static_cast<std::size_t>(total));
  // Orders the drawn cards with weapons first, then by colour number. The stable sort leaves cards
  // that tie in their shuffled order.
  std::stable_sort(pool.begin(), pool.end(), [](const CardDataPtr& a, const CardDataPtr& b) {
    const bool aWeapon = a->GetCardType() == CardData::TYPE::WEAPON;
    const bool bWeapon = b->GetCardType() == CardData::TYPE::WEAPON;
    if (aWeapon != bWeapon) return aWeapon;
    return static_cast<int>(a->GetColor()) < static_cast<int>(b->GetColor());
  });
  return pool;
}

// Returns all purchasable vouchers in random order, with no limit on their number. On some calls a
// challenge takes one place.
std::vector<CardDataPtr> CollectionManager::GetVouchersForSale(SaveData& saveData) {
  std::vector<CardDataPtr> list;
  for (const auto& voucher : GetAllVouchers())
    if (voucher->CanPurchase(saveData)) list.push_back(voucher);
  IListExtensions::Shuffle(list);

  // Only a draw of 0 goes on to offer a challenge.
  if (engine::Random::Range(0, 10) > 0) return list;

  PersitentData& run = saveData.GetData();
  std::vector<CardDataPtr> fresh;
  // Challenges already recorded in the run are not offered again; when none are left, the vouchers
  // are returned unchanged.
  for (const auto& challenge : GetChallenges())
    if (!Contains(run.challenges, challenge->GetName())) fresh.push_back(challenge);
  if (fresh.empty()) return list;

  IListExtensions::Shuffle(fresh);
  const int at = engine::Random::Range(0, 4);
  // With fewer than four vouchers on the shelf the challenge still takes the drawn place: the
  // places up to it are filled in order and the challenge goes last.
  if (static_cast<std::size_t>(at) < list.size())
    list[static_cast<std::size_t>(at)] = fresh.front();
  else
    list.push_back(fresh.front());
  // The challenge is recorded when it is offered, not when it is bought, so each call that reaches
  // this point changes the save data.
  SaveJson::Add(run.challenges, fresh.front()->GetName(), "challenges offered");
  return list;
}

std::vector<CardDataPtr> CollectionManager::GetItems(int total, bool includeCoins) {
  std::vector<CardDataPtr> list;
  for (const auto& item : GetAllItems()) {
    // Loot is left out whatever the arguments; Coin depends on includeCoins.
    if (item->GetName() == "Loot") continue;
    if (!includeCoins && item->GetName() == "Coin") continue;
    list.push_back(item);
  }
  IListExtensions::Shuffle(list);
  if (total < 0) total = 0;
  // The cut follows the shuffle, so the result is a random choice, shorter than total when there
  // are too few items.
  if (list.size() > static_cast<std::size_t>(total)) list.resize(static_cast<std::size_t>(total));
  return list;
}

// Draws on the cards of every class, whatever the current crew, and returns them all in random
// order.
std::vector<CardDataPtr> CollectionManager::GetWeapons() {
  std::vector<CardDataPtr> list;
  for (const auto& card : GetCoreCards())
    if (card->GetCardType() == CardData::TYPE::WEAPON) list.push_back(card);
  for (const auto& card : GetClassCards())
    if (card->GetCardType() == CardData::TYPE::WEAPON) list.push_back(card);
  IListExtensions::Shuffle(list);
  return list;
}

std::vector<CardDataPtr> CollectionManager::GetWeapons(CardData::WEAPON_TYPE weaponType) {
  std::vector<CardDataPtr> list;
  for (const auto& card : GetCoreCards())
    if (card->GetCardType() == CardData::TYPE::WEAPON && card->GetWeaponType() == weaponType)
      list.push_back(card);
  for (const auto& card : GetClassCards())
    if (card->GetCardType() == CardData::TYPE::WEAPON && card->GetWeaponType() == weaponType)
      list.push_back(card);
  IListExtensions::Shuffle(list);
  return list;
}

std::vector<CardEffectPtr> CollectionManager::GetImplants(const SaveData& saveData) {
  const PersitentData& run = saveData.GetData();
  std::vector<CardEffectPtr> owned;
  // GetImplant returns the pointers held in the core and class lists, which is why the identity
  // test in Contains can later recognise an owned implant. Names that match no record are skipped.
  for (const auto& name : run.implants)
    if (auto implant = GetImplant(name)) owned.push_back(implant);
  std::vector<CrewData::CLASS_TYPE> classes;
  for (const auto& member : run.crew) {
    // Of a member's implants only the first is counted as owned; the check keeps front() off an
    // empty list.
    if (!member.implants.empty())
      if (auto implant = GetImplant(member.implants.front())) owned.push_back(implant);
    if (auto crew = GetCrewData(member.crewName)) classes.push_back(crew->GetClassType());
  }

  std::vector<CardEffectPtr> pool;
  for (const auto& implant : GetCoreImplants())
    if (!Contains(owned, implant)) pool.push_back(implant);
  // A class implant qualifies when it has no class or when its class is in the crew. With no known
  // crew classes, only those marked NONE remain from this list.
  for (const auto& implant : GetClassImplants())
    if (!Contains(owned, implant) &&
        (implant->GetClassType() == CrewData::CLASS_TYPE::NONE || Contains(classes, implant->GetClassType())))
      pool.push_back(implant);
  IListExtensions::Shuffle(pool);
  return pool;
}

/*
 * Creates runs, lays out their sectors and moves them on, working on whichever of two run records
 * the current mode selects. A layout is a flat list with four entries per sector, three battles
 * and a boss, each holding a wave name and three upgrade slots joined with "|". NewGame checks the
 * content, makes its random draws and writes that list; the lookups then find the current entry at
 * 4 * zone + battle, and MoveOn advances those two numbers. The seed methods derive generator
 * seeds from the same position, so their results change as soon as the run moves on.
 */
#include "Data/SaveData.h"

#include <algorithm>

#include "Data/ClassData.h"
#include "Data/SaveJson.h"
#include "Data/WaveData.h"
#include "Utils/CollectionManager.h"
#include "Utils/IListExtensions.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/Log.h"

namespace {

// The final boss is fought only at the end; one boss cannot be followed by a screen reader.
std::vector<WaveDataPtr> BossCandidates(CollectionManager& catalog) {
  // The list is a local copy, so erasing from it leaves the library's waves alone. Its content
  // depends on the screen reader, so the same run seed can lay out other bosses with the reader on
  // than with it off.
  std::vector<WaveDataPtr> bosses = catalog.GetLibrary().LoadWaves("Data/Waves/Bosses");
  const bool reader = engine::ScreenReader::Get().IsActive();
  std::erase_if(bosses, [&](const WaveDataPtr& wave) {
    return wave->GetName() == "THE_PHANTOM" || (reader && wave->GetName() == "MERCER");
  });
  return bosses;
}

// Effects for the two filled slots of the final boss. NewGame refuses a run when fewer than two
// remain after this filter.
std::vector<CardEffectPtr> BossEffectCandidates(CollectionManager& catalog) {
  std::vector<CardEffectPtr> effects = catalog.GetLibrary().LoadEffects("Data/Effects/Bosses");
  const bool reader = engine::ScreenReader::Get().IsActive();
  std::erase_if(effects, [&](const CardEffectPtr& effect) {
    return effect->GetName() == "Clone" || (reader && effect->GetName() == "TurnLimit");
  });
  return effects;
}

// Battle 3, the boss, is never upgraded here. Sector 0 upgrades battle 2, sector 1 battles 1 and
// 2, and later sectors all three, which makes 1 + 2 + 3 = 6 for three sectors and 9 for four.
bool UpgradedBattle(int zone, int battle) {
  return battle <= 2 && (zone >= 2 || (zone == 1 && battle >= 1) || (zone == 0 && battle == 2));
}

// An entry without "|" comes back whole, because find then returns npos and substr takes
// everything.
std::string WaveName(const std::string& entry) {
  return entry.substr(0, entry.find('|'));
}

}  // namespace

// Any mode other than "standard" selects the quest record, so `settings.mode` must be set before
// this is used for a new run.
PersitentData& SaveData::GetData() {
  return settings.mode == "standard" ? standardData : questData;
}

const PersitentData& SaveData::GetData() const {
  return settings.mode == "standard" ? standardData : questData;
}

// Marks the current run as absent through `zone` alone; its deck, crew and totals stay in the
// record until NewGame replaces it.
void SaveData::Reset() {
  GetData().zone = -1;
}

// Gives 0 to 11 for three sectors and 0 to 15 for four. Once the last boss is beaten, `zone`
// equals the sector count and the result is -1.
int SaveData::GetTotalIndex() const {
  const PersitentData& run = GetData();
  // Checked before multiplying: a position outside the run's sectors has no index at all.
  if (run.zone < 0 || run.zone >= run.GetSectorCount() || run.battle < 0 || run.battle > 3) return -1;
  return 4 * run.zone + run.battle;
}

uint32_t SaveData::BattleSeed() const {
  const PersitentData& run = GetData();
  const auto base = static_cast<uint32_t>(run.runSeed != 0 ? run.runSeed : run.seed);
  // The 1 added keeps the first battle's place from being 0; sector 1, battle 2 gives 4 + 2 + 1 =
  // 7. The hash uses unsigned arithmetic because its products are meant to wrap.
  const auto place = static_cast<uint32_t>(run.zone * 4 + run.battle + 1);
  return base == 0 ? 0 : base * 2654435761u ^ place * 40503u;
}

// Scrambles the battle's seed again, so the offer does not repeat the battle's own sequence of
// draws. A 0 is passed on as 0 to keep its meaning of "no seed".
uint32_t SaveData::ImplantSeed() const {
  const uint32_t battle = BattleSeed();
  return battle == 0 ? 0 : (battle ^ 0x5bd1e995u) * 2246822519u + 1;
}

uint32_t SaveData::ShopSeed() const {
  const PersitentData& run = GetData();
  const auto base = static_cast<uint32_t>(run.runSeed != 0 ? run.runSeed : run.seed);
  if (base == 0) return 0;
  const auto place = static_cast<uint32_t>(run.zone * 4 + run.battle + 1);
  constexpr uint32_t kShopSalt = 0x5407u;
  uint32_t hash = base * 0x9E3779B1u ^ (place + kShopSalt) * 0x85EBCA77u;
  // Folding the high bits into the low ones and multiplying again spreads a small change of place
  // over the whole seed.
  hash ^= hash >> 15;
  hash *= 0x2C1B3C6Du;
  hash ^= hash >> 12;
  // 0 would mean "no seed"; a run with a seed always has one.
  return hash != 0 ? hash : 1;
}

std::string SaveData::GetCurrentWave() const {
  const PersitentData& run = GetData();
  const int index = GetTotalIndex();
  // A valid position can still lie past the end of a shorter list, so the size is checked as well.
  if (index < 0 || static_cast<std::size_t>(index) >= run.zones.size()) return {};
  return run.zones[static_cast<std::size_t>(index)];
}

std::string SaveData::GetCurrentBoss() const {
  const PersitentData& run = GetData();
  if (run.zone < 0 || run.zone >= run.GetSectorCount()) return {};
  const std::size_t index = static_cast<std::size_t>(4 * run.zone + 3);
  if (index >= run.zones.size()) return {};
  return WaveName(run.zones[index]);
}

CardDataPtr SaveData::GetSavedCard(const std::string& saved) const {
  CollectionManager* catalog = CollectionManager::instance;
  return catalog ? catalog->GetCardData(saved) : nullptr;
}

// Each list is filled on its own and left alone once it has entries, so calling this for every new
// run is harmless.
void SaveData::LoadThemes() {
  CollectionManager* catalog = CollectionManager::instance;
  if (!catalog) return;
  if (bossThemes.empty())
    if (auto list = catalog->GetAudio("BossThemes")) bossThemes = list->GetSounds();
  if (battleThemes.empty())
    if (auto list = catalog->GetAudio("BattleThemes")) battleThemes = list->GetSounds();
}

// Works in three stages: check the content, make the draws, then install the record and build its
// layout. A new condition for refusal belongs in the first stage, and adding or reordering a draw
// changes what an existing seed produces.
bool SaveData::NewGame(const std::vector<CrewDataPtr>& members, const DifficultySettings& difficulty,
                       const std::string& mode, int seed) {
  CollectionManager* catalog = CollectionManager::instance;
  if (!catalog) {
    engine::Log::Error("Cannot start a run: no content catalog");
    return false;
  }
  LoadThemes();

  // Everything the run will consume is checked first, so a refusal leaves the state untouched and
  // draws nothing from the generator.
  const int sectors = 3 + difficulty.extraBoss;
  std::vector<std::string> deck;
  for (const auto& member : members) {
    ClassDataPtr classData = member ? catalog->GetClassData(member->GetClassType()) : nullptr;
    if (!classData) {
      engine::Log::Error(
          "Cannot start a run: no class record for ",
          member ? CrewData::ClassTitleName(member->GetClassType()) : std::string("an empty member"));
      return false;
    }
    for (const auto& card : classData->GetStartingDeck()) deck.push_back(card->GetSaveDataName());
  }
  std::vector<WaveDataPtr> bosses = BossCandidates(*catalog);
  std::vector<WaveDataPtr> standard = catalog->GetLibrary().LoadWaves("Data/Waves/Standard");
  std::vector<CrewDataPtr> droids = catalog->GetLibrary().LoadCrew("Data/Crew/Droids");
  std::vector<CardEffectPtr> implants = catalog->GetLibrary().LoadEffects("Data/Enemies/Implants");
  // Copies, because the layout below erases the themes it has used and the member lists must stay
  // complete for the next run.
  std::vector<Sound> battle = battleThemes;
  std::vector<Sound> boss = bossThemes;
  int upgradedBattles = 0;
  for (int s = 0; s < sectors; ++s)
    for (int b = 0; b < 3; ++b) upgradedBattles += UpgradedBattle(s, b);
  // With three sectors this asks for 2 bosses, 6 standard waves, 9 battle themes and 3 boss
  // themes; with four, for 3, 8, 12 and 4. The unchecked front() calls below rely on these
  // minimums. The first row that is true gives the logged reason.
  const std::pair<bool, const char*> needs[] = {
      // What a saved run must hold to load again: three heroes and the droid, and a seed (a quest
      // run's day) within the saved range.
      {members.size() != static_cast<std::size_t>(Values::totalStartCrew), "a run needs three heroes"},
      {seed < 0 || seed > SaveJson::maxCount, "the seed is outside what a save holds"},
      {bosses.size() < static_cast<std::size_t>(sectors - 1), "too few boss waves"},
      {standard.size() < static_cast<std::size_t>(2 * sectors), "too few standard waves"},
      {droids.empty(), "no droid"},
      {battle.size() < static_cast<std::size_t>(3 * sectors), "too few battle themes"},
      {boss.size() < static_cast<std::size_t>(sectors), "too few boss themes"},
      {difficulty.upgradesOn >= 1 && implants.size() < static_cast<std::size_t>(upgradedBattles),
       "too few enemy implants"},
      {BossEffectCandidates(*catalog).size() < 2, "too few boss effects"},
  };
  for (const auto& [missing, why] : needs) {
    if (missing) {
      engine::Log::Error("Cannot start a run: ", why);
      return false;
    }
  }

  // Set ahead of the layout, since GetEnemyUpgrade reads the difficulty through GetData, which
  // picks the record by this mode.
  settings.mode = mode;
  PersitentData run;
  run.seed = seed;
  run.battle = 0;
  run.zone = 0;
  run.bgIndex = engine::Random::Range(0, 8);
  run.deck = std::move(deck);
  run.difficulty = difficulty;

  IListExtensions::Shuffle(bosses);
  IListExtensions::Shuffle(standard);
  IListExtensions::Shuffle(droids);
  IListExtensions::Shuffle(battle);
  IListExtensions::Shuffle(boss);
  IListExtensions::Shuffle(implants);

  for (std::size_t i = 0; i < members.size() && i < static_cast<std::size_t>(Values::totalStartCrew); ++i)
    run.crew.emplace_back(members[i]->GetName());
  run.crew.emplace_back(droids.front()->GetName());

  // The layout is built against the new run's rule set.
  PersitentData& installed = mode == "standard" ? standardData : questData;
  installed = std::move(run);
  // Counts the implants handed out. GetEnemyUpgrade advances it by reference, so no entry of the
  // shuffled list is used twice.
  int k = 0;
  for (int s = 0; s < sectors; ++s) {
    // Adds one wave and one theme per battle, so both lists share the index 4 * s + b.
    for (int b = 0; b < 4; ++b) {
      const std::string upgrades = GetEnemyUpgrade(implants, sectors, s, b, k);
      if (b == 0) {
        installed.zones.push_back("BASIC|" + upgrades);
        installed.themes.push_back(battle.front().name);
        battle.erase(battle.begin());
      } else if (b <= 2) {
        installed.zones.push_back(standard.front()->GetName() + "|" + upgrades);
        standard.erase(standard.begin());
        installed.themes.push_back(battle.front().name);
        battle.erase(battle.begin());
      } else if (s == sectors - 1) {
        installed.zones.push_back("THE_PHANTOM|" + upgrades);
        installed.themes.push_back(boss.front().name);
      } else {
        installed.zones.push_back(bosses.front()->GetName() + "|" + upgrades);
        bosses.erase(bosses.begin());
        installed.themes.push_back(boss.front().name);
        boss.erase(boss.begin());
      }
    }
  }
  return true;
}

// The final boss gets two different effects around an empty middle slot, "A|0|B". An upgraded
// battle gets one implant in a random slot, such as "0|X|0", and other battles get "0|0|0" without
// touching the generator.
std::string SaveData::GetEnemyUpgrade(const std::vector<CardEffectPtr>& implants, int totalZones, int zone,
                                      int battle, int& index) const {
  if (zone == totalZones - 1 && battle == 3) {
    CollectionManager* catalog = CollectionManager::instance;
    std::vector<CardEffectPtr> effects;
    if (catalog) effects = BossEffectCandidates(*catalog);
    IListExtensions::Shuffle(effects);
    const std::string first = effects.size() > 0 ? effects[0]->GetName() : "0";
    const std::string second = effects.size() > 1 ? effects[1]->GetName() : "0";
    return first + "|0|" + second;
  }
  std::vector<std::string> slots = {"0", "0", "0"};
  if (GetData().difficulty.upgradesOn >= 1 && UpgradedBattle(zone, battle) && index >= 0 &&
      static_cast<std::size_t>(index) < implants.size()) {
    slots[0] = implants[static_cast<std::size_t>(index)]->GetName();
    ++index;
    IListExtensions::Shuffle(slots);
  }
  return slots[0] + "|" + slots[1] + "|" + slots[2];
}

// The bosses of all sectors count as taken, the current one included, so a reroll never returns
// the same boss or one already met or still to come.
bool SaveData::RerollBoss() {
  CollectionManager* catalog = CollectionManager::instance;
  PersitentData& run = GetData();
  if (!catalog || run.zone < 0 || run.zone >= run.GetSectorCount()) return false;
  const std::size_t current = static_cast<std::size_t>(4 * run.zone + 3);
  if (current >= run.zones.size()) return false;
  std::vector<std::string> taken;
  // Boss entries sit at indices 3, 7, 11 and so on, the last of each group of four.
  for (std::size_t i = 3; i < run.zones.size(); i += 4) taken.push_back(WaveName(run.zones[i]));

  std::vector<WaveDataPtr> bosses = BossCandidates(*catalog);
  std::erase_if(bosses, [&](const WaveDataPtr& wave) {
    return std::find(taken.begin(), taken.end(), wave->GetName()) != taken.end();
  });
  if (bosses.empty()) {
    engine::Log::Warning("No boss left to reroll to");
    return false;
  }
  IListExtensions::Shuffle(bosses);
  run.zones[current] = bosses.front()->GetName() + "|0|0|0";
  return true;
}

// Seeding has to come before NewGame, which draws from the generator. The seed is stored
// afterwards because NewGame installs a fresh record, in which `runSeed` is 0.
bool SaveData::NewStandardRun(const std::vector<CrewDataPtr>& members, const DifficultySettings& difficulty,
                              int runSeed, bool typed) {
  engine::Random::Seed(static_cast<uint32_t>(runSeed));
  if (!NewGame(members, difficulty, "standard", 0)) return false;
  standardData.runSeed = runSeed;
  standardData.seeded = typed;
  return true;
}

void SaveData::MoveOn() {
  if (GetData().battle == 3)
    SetBossDefeated();
  else
    GetData().battle += 1;
}

// Ask this before MoveOn, which sets `battle` back to 0 after a boss.
bool SaveData::BossImplantDue() const {
  return GetData().battle == 3 && GetData().difficulty.noBossImplants == 0;
}

// Also runs after the last boss, leaving `zone` one past the final sector. Survivors are healed to
// full; members at 0 health are restored too unless `noRevives` is set.
void SaveData::SetBossDefeated() {
  PersitentData& run = GetData();
  run.battle = 0;
  run.zone += 1;
  run.bgIndex = engine::Random::Range(0, 8);
  for (auto& member : run.crew)
    if (member.health > 0 || run.difficulty.noRevives == 0) member.health = member.maxHealth;
}

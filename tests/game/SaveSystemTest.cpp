#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Data/SaveData.h"
#include "Utils/SaveSystem.h"
#include "support/DataFixtures.h"

namespace {

using datatest::LogCapture;
using datatest::ScopedPlatform;
using datatest::TempDir;

const std::string kKey = "Vx7q2LmR9tZc4WbN8yKp3HsD6fJg1AeQ";

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files.push_back(entry.path().filename());
  std::sort(files.begin(), files.end());
  return files;
}

// A run in the middle of its second sector, with every list filled and non-default values everywhere.
SaveData MidRun() {
  SaveData data;
  PersitentData& run = data.standardData;
  run.difficulty = *DifficultySettings::Preset(3);
  run.difficulty.disableColor = 2;
  run.seed = 0;
  run.bgIndex = 6;
  run.credits = 75;
  run.deck = {"Blaster", "Blaster:DAMAGE:COST", "Junk", "Zap:RED"};
  run.vouchers = {"ToughRound"};
  CrewMember hero("NOVA");
  hero.maxHealth = 20, hero.health = 0, hero.level = 3, hero.xp = 150, hero.totalKills = 4,
  hero.damageDealt = 61;
  hero.damageTaken = 22, hero.totalDeaths = 1, hero.totalAttacks = 17, hero.implants = {"TargetingChip"};
  run.crew = {hero, CrewMember("RYDER"), CrewMember("RUSH"), CrewMember("BOLT")};
  run.implants = {"NanoRepair"};
  run.themes = {"Battle 1", "Battle 2"};
  run.shopCards = {"Blaster", "Zap:SOLD"};
  run.shopVouchers = {"RemoveCard:SOLD"};
  run.challenges = {"JunkChallenge"};
  run.totalCards = 31, run.totalTurns = 12, run.battle = 2, run.zone = 1;
  run.zones = {"BASIC|0|0|0", "W1|0|0|0", "W2|I1|0|0", "B1|0|0|0"};
  run.challenge = "";
  data.questData.seed = 20213;
  data.questData.challenge = "PERMA_DEATH";
  data.questData.zone = 0;
  data.settings.locale = "jp";
  data.settings.crtOn = false;
  data.settings.colorBlindLabels = true;
  data.settings.musicVolume = 0, data.settings.sfxVolume = 10, data.settings.coins = 7,
  data.settings.mode = "quest";
  data.settings.highScore = {20212, 480, 3};
  data.settings.tutorials = {"story"};
  data.settings.unlockedClasses.push_back("Guardian");
  data.settings.defaultPortraits = {"VEGA"};
  data.settings.hardVictories = {"WARRIOR"};
  data.settings.normalVictories = {"WARRIOR", "SHARPSHOOTER"};
  data.settings.expertVictories = {};
  data.settings.nightmareVictories = {"ASSASSIN"};
  data.settings.gameSpeed = 300;
  data.settings.reducedMotion = true;
  return data;
}

TEST(SavedRecords, FreshSettingsAndRunHaveTheirExactText) {
  EXPECT_EQ(GameSettings{}.ToJson().dump(),
            R"({"locale":"","crtOn":true,"colorBlindLabels":false,"musicVolume":5,"sfxVolume":5,"coins":0,)"
            R"("mode":"standard","highScore":{"day":0,"score":0,"streak":0},"tutorials":[],)"
            R"("unlockedClasses":["Sharpshooter","Warrior","Tactician","Assassin","Pyromancer","Berserker"],)"
            R"("unlockedCrew":["NOVA","RYDER","RUSH","KONO","ARIES","FLYNN"],"defaultPortraits":[],)"
            R"("hardVictories":[],"normalVictories":[],"expertVictories":[],"nightmareVictories":[],)"
            R"("gameSpeed":100,"reducedMotion":false})");
  EXPECT_EQ(
      PersitentData{}.ToJson().dump(),
      R"({"difficulty":{"level":0,"healthMultiplier":0,"damageMultiplier":0,"upgradesOn":0,"expensesOn":0,)"
      R"("extraBoss":0,"disableLoot":0,"noRevives":0,"noShopRestrictions":0,"noCardRemoval":0,)"
      R"("noBossImplants":0,"disableColor":0,"drawCardIsRandom":0},"version":1,"seed":0,"bgIndex":1,)"
      R"("credits":0,"deck":[],"vouchers":[],"crew":[],"implants":[],"themes":[],"shopCards":[],)"
      R"("shopVouchers":[],"challenges":[],"totalCards":0,"totalTurns":0,"battle":0,"zone":-1,"zones":[],)"
      R"("challenge":""})");
  EXPECT_EQ(
      CrewMember("NOVA").ToJson().dump(),
      R"({"crewName":"NOVA","maxHealth":16,"health":16,"level":1,"xp":0,"totalKills":0,"damageDealt":0,)"
      R"("damageTaken":0,"totalDeaths":0,"totalAttacks":0,"implants":[]})");
  // An empty envelope writes every part with its defaults, never null.
  const std::string empty = StoredData{}.ToText();
  EXPECT_EQ(empty.find("null"), std::string::npos);
  EXPECT_EQ(empty.rfind(R"({"standardData":{"difficulty":)", 0), 0u);
}

TEST(SavedRecords, ReadingKeepsDefaultsForAbsentKeysAndIgnoresUnknownOnes) {
  std::string error;
  auto data = StoredData::FromText(
      R"({"standardData":{"zone":2,"crew":[{"crewName":"NOVA","health":3,"mood":"grim"}],"future":[1,2]},)"
      R"("settings":{"coins":4}})",
      error);
  ASSERT_TRUE(data) << error;
  EXPECT_FALSE(data->questData);
  const PersitentData& run = *data->standardData;
  EXPECT_EQ(run.zone, 2);
  EXPECT_EQ(run.bgIndex, 1);
  EXPECT_EQ(run.challenge, "");
  ASSERT_EQ(run.crew.size(), 1u);
  EXPECT_EQ(run.crew[0].health, 3);
  EXPECT_EQ(run.crew[0].maxHealth, 16);
  EXPECT_EQ(data->settings->coins, 4);
  EXPECT_EQ(data->settings->unlockedCrew, GameSettings{}.unlockedCrew);
  EXPECT_TRUE(data->settings->crtOn);
  // Settings saved before the pace and motion choices existed play at 1× with full motion.
  EXPECT_EQ(data->settings->gameSpeed, 100);
  EXPECT_FALSE(data->settings->reducedMotion);
}

TEST(SavedRecords, WrongTypesAreRefusedWithTheirPath) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"standardData":{"zone":"2"}})", "standardData.zone"},
      {R"({"standardData":{"crew":[{"health":1.5}]}})", "standardData.crew[0].health"},
      {R"({"settings":{"crtOn":1}})", "settings.crtOn"},
      {R"({"settings":{"highScore":[]}})", "settings.highScore"},
      {R"({"questData":{"deck":["a",3]}})", "questData.deck"},
      {R"({"standardData":{"difficulty":{"level":3000000000}}})", "standardData.difficulty.level"},
      {R"({"settings":null})", "settings"},
      {R"([])", "not a JSON object"},
      {R"({"settings":{)", "not valid JSON"},
  };
  for (auto [text, where] : cases) {
    std::string error;
    EXPECT_FALSE(StoredData::FromText(text, error)) << text;
    EXPECT_NE(error.find(where), std::string::npos) << text << " -> " << error;
  }
}

TEST(SaveCodec, MatchesStandardBase64AndAesCbc) {
  const std::pair<const char*, const char*> base64[] = {
      {"", ""}, {"M", "TQ=="}, {"Ma", "TWE="}, {"Man", "TWFu"}};
  for (auto [plain, coded] : base64) {
    EXPECT_EQ(SaveSystem::ToBase64(plain), coded);
    EXPECT_EQ(SaveSystem::FromBase64(coded), plain);
  }
  for (const char* bad : {"TQ=", "T===", "TQ==TQ==", "TW=u", "TWF*", "TWFu\nTWFu"})
    EXPECT_FALSE(SaveSystem::FromBase64(bad)) << bad;
  // The same bytes as `openssl enc -aes-256-cbc -iv 0` with the key in hex.
  const SaveSystem codec("", kKey);
  EXPECT_EQ(codec.EncryptString(R"({"a":1})"), "9YjwvhQJlcINWGjcDKQlbg==");
  EXPECT_EQ(codec.DecryptString("9YjwvhQJlcINWGjcDKQlbg==\n"), R"({"a":1})");
  EXPECT_EQ(codec.DecryptString(codec.EncryptString("\xEF\xBB\xBF{}")), "{}");
  EXPECT_FALSE(SaveSystem("", std::string(32, 'x')).DecryptString("9YjwvhQJlcINWGjcDKQlbg=="));
}

TEST(SaveSystem, RoundTripKeepsEveryField) {
  TempDir dir;
  const SaveSystem saves(dir.Path(), kKey);
  const SaveData saved = MidRun();
  ASSERT_TRUE(saves.SaveGame(saved));
  const std::string file = ReadText(saves.GetPath());
  EXPECT_EQ(file.find_first_of("\n\r"), std::string::npos);
  EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::filesystem::path>{"vexlane.sav"});

  auto loaded = saves.LoadGame();
  ASSERT_TRUE(loaded);
  ASSERT_TRUE(loaded->standardData && loaded->questData && loaded->settings);
  const PersitentData& a = saved.standardData;
  const PersitentData& b = *loaded->standardData;
  EXPECT_EQ(a.difficulty, b.difficulty);
  EXPECT_EQ(a.deck, b.deck);
  EXPECT_EQ(a.vouchers, b.vouchers);
  EXPECT_EQ(a.implants, b.implants);
  EXPECT_EQ(a.themes, b.themes);
  EXPECT_EQ(a.shopCards, b.shopCards);
  EXPECT_EQ(a.shopVouchers, b.shopVouchers);
  EXPECT_EQ(a.challenges, b.challenges);
  EXPECT_EQ(a.zones, b.zones);
  ASSERT_EQ(a.crew.size(), b.crew.size());
  for (std::size_t i = 0; i < a.crew.size(); ++i) EXPECT_EQ(a.crew[i], b.crew[i]) << i;
  EXPECT_EQ(std::tie(a.version, a.seed, a.bgIndex, a.credits, a.totalCards, a.totalTurns, a.battle, a.zone,
                     a.challenge),
            std::tie(b.version, b.seed, b.bgIndex, b.credits, b.totalCards, b.totalTurns, b.battle, b.zone,
                     b.challenge));
  EXPECT_EQ(saved.questData, *loaded->questData);
  EXPECT_EQ(saved.settings, *loaded->settings);
  EXPECT_EQ(saved.settings.expertVictories, std::vector<std::string>{});
}

TEST(SaveSystem, NoFileIsNoSaveAndSettingsAloneGetFreshRuns) {
  TempDir dir;
  const SaveSystem saves(dir.Path(), kKey);
  EXPECT_FALSE(saves.LoadGame());
  GameSettings settings;
  settings.locale = "de";
  ASSERT_TRUE(saves.SaveSettings(settings));
  auto loaded = saves.LoadGame();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(*loaded->settings, settings);
  EXPECT_EQ(*loaded->standardData, PersitentData{});
  EXPECT_EQ(loaded->standardData->zone, -1);
}

TEST(SaveSystem, ChangingASettingKeepsTheStoredRunNotTheLiveOne) {
  TempDir dir;
  const SaveSystem saves(dir.Path(), kKey);
  SaveData live = MidRun();
  ASSERT_TRUE(saves.SaveGame(live));
  live.standardData.credits = 999;  // progress made since, not yet saved
  live.settings.musicVolume = 2;
  ASSERT_TRUE(saves.SaveSettings(live.settings));
  auto loaded = saves.LoadGame();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->standardData->credits, 75);
  EXPECT_EQ(loaded->settings->musicVolume, 2);
}

TEST(SaveSystem, AFileAlteredByOneCharacterLoadsAsNoneAndIsKeptAside) {
  TempDir dir;
  ScopedPlatform platform(dir.Path());
  const SaveSystem saves(dir.Path(), kKey);
  ASSERT_TRUE(saves.SaveGame(MidRun()));
  const std::string good = ReadText(saves.GetPath());
  // One character changed at the start, the middle, the padding end; one removed; one added; a
  // text that is not Base64 at all; a file written with another key.
  std::vector<std::string> variants;
  for (std::size_t at : {std::size_t{0}, good.size() / 2, good.size() - 3}) {
    std::string altered = good;
    altered[at] = altered[at] == 'A' ? 'B' : 'A';
    variants.push_back(altered);
  }
  variants.push_back(good.substr(1));
  variants.push_back(good + "A");
  variants.push_back("this is not a save");
  variants.push_back(SaveSystem("", std::string(32, 'k')).Encode(StoredData{}));
  int n = 0;
  for (const auto& variant : variants) {
    SCOPED_TRACE(n);
    std::ofstream(saves.GetPath(), std::ios::binary | std::ios::trunc) << variant;
    LogCapture log;
    platform.Get().time.second = n;
    EXPECT_FALSE(saves.LoadGame());
    EXPECT_FALSE(std::filesystem::exists(saves.GetPath()));
    char name[64];
    std::snprintf(name, sizeof name, "vexlane.sav.20310517-0930%02d.bad", n++);
    const auto aside = dir.Path() / name;
    ASSERT_TRUE(std::filesystem::exists(aside)) << aside;
    EXPECT_EQ(ReadText(aside), variant);
    EXPECT_TRUE(log.Contains("kept as")) << (log.Lines().empty() ? "" : log.Lines().back());
  }
  // The next save writes a fresh file next to the kept copies.
  EXPECT_TRUE(saves.SaveGame(SaveData{}));
  EXPECT_TRUE(saves.LoadGame());
}

TEST(SaveSystem, KeptFilesNeverOverwriteEachOther) {
  TempDir dir;
  ScopedPlatform platform(dir.Path());
  const SaveSystem saves(dir.Path(), kKey);
  for (int i = 0; i < 3; ++i) {
    std::ofstream(saves.GetPath()) << "broken " << i;
    LogCapture log;
    EXPECT_FALSE(saves.LoadGame());
  }
  EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::filesystem::path>{"vexlane.sav.20310517-093005-1.bad",
                                                                     "vexlane.sav.20310517-093005-2.bad",
                                                                     "vexlane.sav.20310517-093005.bad"}));
}

TEST(SaveSystem, AFailedWriteLeavesThePreviousFileIntact) {
  // Tests run as root, where file permissions do not stop a write; a folder standing where the
  // temporary file must go makes the write fail for everyone.
  TempDir dir;
  const SaveSystem saves(dir.Path(), kKey);
  ASSERT_TRUE(saves.SaveGame(MidRun()));
  const std::string before = ReadText(saves.GetPath());
  std::filesystem::create_directory(saves.GetTemporaryPath());
  LogCapture log;
  SaveData changed = MidRun();
  changed.standardData.credits = 1;
  EXPECT_FALSE(saves.SaveGame(changed));
  EXPECT_FALSE(saves.SaveSettings(changed.settings));
  EXPECT_TRUE(log.Contains("the previous save is kept")) << (log.Lines().empty() ? "" : log.Lines().back());
  EXPECT_EQ(ReadText(saves.GetPath()), before);
  EXPECT_EQ(saves.LoadGame()->standardData->credits, 75);
  // A folder that cannot be made at all fails the same way.
  std::ofstream(dir.Path() / "plain-file") << "x";
  EXPECT_FALSE(SaveSystem(dir.Path() / "plain-file" / "sub", kKey).SaveGame(changed));
}

TEST(SaveSystem, DefaultsToThePlatformDataFolder) {
  TempDir dir;
  ScopedPlatform platform(dir.Path());
  EXPECT_EQ(SaveSystem().GetPath(), dir.Path() / "vexlane.sav");
  ASSERT_TRUE(SaveSystem().SaveGame(SaveData{}));
  EXPECT_TRUE(SaveSystem(dir.Path(), VEXLANE_SAVE_KEY).LoadGame());
}

}  // namespace

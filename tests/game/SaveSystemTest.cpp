/*
 * Checks how a game in progress becomes JSON text, then an enciphered Base64 line in a file, and
 * how it is read back or refused. MidRun builds one game with non-default values, and Edited makes
 * one change to its JSON, so a refused case differs from an accepted one by that change alone.
 * Tests that need damaged input write the file themselves, because SaveGame turns down data that
 * would not load again. FileAccessAsPlayer and Mode act from constructor to destructor, so the
 * inner braces decide which checks run under restricted access and which run after it is restored.
 */
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "Data/SaveData.h"
#include "Data/SaveJson.h"
#include "Utils/SaveSystem.h"
#include "support/DataFixtures.h"

namespace {

using datatest::LogCapture;
using datatest::ScopedPlatform;
using datatest::TempDir;

// Thirty-two bytes, the key length of AES-256. The fixed cipher text in the codec test was made
// with this key, so a new key needs a new text there.
const std::string kKey = "Vx7q2LmR9tZc4WbN8yKp3HsD6fJg1AeQ";

// Opens in binary so that comparisons see the exact bytes. A file that cannot be opened gives an
// empty string rather than an error, which then differs from whatever content the test expects.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The tests run as root, whom file modes do not stop. This takes away, while it lives, the two
// capabilities that let root read and search past a file's mode, so the modes apply as they do to
// a player (for anyone else it changes nothing).
class FileAccessAsPlayer {
 public:
  FileAccessAsPlayer() { Set(false); }
  ~FileAccessAsPlayer() { Set(true); }

 private:
  // A void function because ASSERT_EQ returns from the function it stands in, which the macro
  // cannot do in a constructor or destructor. A failed check therefore leaves only Set, and the
  // test that owns the object goes on.
  static void Set(bool on) {
    // Process id 0 means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 of the interface passes 64 capability bits as two 32-bit halves, so the kernel
    // fills two elements. Both capabilities used here have numbers below 32 and so sit in the
    // first.
    __user_cap_data_struct data[2] = {};
    // The current sets are read first because capset replaces them as a whole; starting from zeros
    // would drop the other capabilities too.
    ASSERT_EQ(::syscall(SYS_capget, &header, data), 0);
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
      // Raising a bit that is not in the permitted set makes capset fail, so the bit is masked
      // with it. For an ordinary user the permitted bit is 0 and nothing is raised; for root it is
      // 1 and the capability comes back. Only the effective set is lowered, which is what makes
      // this way back possible.
      if (on)
        data[0].effective |= data[0].permitted & (1u << cap);
      else
        data[0].effective &= ~(1u << cap);
    }
    ASSERT_EQ(::syscall(SYS_capset, &header, data), 0);
  }
};

// Sets a file's or folder's mode while it lives.
class Mode {
 public:
  // The old mode has to be read before the body changes it. Where both guards are used,
  // FileAccessAsPlayer is declared first, so this object is destroyed first and restores the mode
  // while the capabilities are still lowered.
  Mode(std::filesystem::path path, std::filesystem::perms perms)
      : path_(std::move(path)), previous_(std::filesystem::status(path_).permissions()) {
    std::filesystem::permissions(path_, perms);
  }
  // Changing a mode takes ownership of the entry and a reachable parent folder, not permission on
  // the entry itself, so this works even after perms::none.
  ~Mode() { std::filesystem::permissions(path_, previous_); }

 private:
  // Must stay ahead of previous_: members are initialised in the order they are declared, and
  // previous_ looks up the file through path_.
  std::filesystem::path path_;
  std::filesystem::perms previous_;
};

// Gives bare names, not full paths, and does not descend into subfolders. The sort is needed
// because a directory is listed in no particular order, while the tests compare with a fixed list.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files.push_back(entry.path().filename());
  std::sort(files.begin(), files.end());
  return files;
}

// A whole layout of `sectors` sectors, as a new run lays it out, and one theme per battle.
void LayOut(PersitentData& run, int sectors) {
  // Cleared first so that calling this on a run that already has a layout replaces it instead of
  // adding to it.
  run.zones.clear();
  run.themes.clear();
  for (int s = 0; s < sectors; ++s) {
    const std::string n = std::to_string(s);
    // Each sector gets four entries with the boss last, so battle b of sector s is at 4 * s + b.
    // With four sectors there are sixteen entries: index 7 is B1, and index 15 is the phantom,
    // which takes the boss place of the last sector only.
    run.zones.insert(run.zones.end(),
                     {"BASIC|0|0|0", "W" + n + "a|0|0|0", "W" + n + "b|I" + n + "|0|0",
                      s == sectors - 1 ? "THE_PHANTOM|RetainBlock|0|NoBurn" : "B" + n + "|0|0|0"});
    run.themes.insert(run.themes.end(), {"Battle 1", "Battle 2", "Battle 3", "Boss 1"});
  }
}

// A run in the middle of its second sector, with every list filled and non-default values everywhere.
SaveData MidRun() {
  SaveData data;
  PersitentData& run = data.standardData;
  // This preset goes with four sectors, so it has to agree with the LayOut call below; a layout
  // one entry short is refused on loading.
  run.difficulty = *DifficultySettings::Preset(3);
  run.difficulty.disableColor = 2;
  run.seed = 0;
  run.bgIndex = 6;
  run.credits = 75;
  // Some entries carry suffixes after a colon, so the tests also cover names that are more than a
  // plain word.
  run.deck = {"Blaster", "Blaster:DAMAGE:COST", "Junk", "Zap:RED"};
  run.vouchers = {"ToughRound"};
  CrewMember hero("NOVA");
  // Health 0 is the lowest value the reader accepts, so the base data already holds a dead hero,
  // and maxHealth differs from the default of 16.
  hero.maxHealth = 20, hero.health = 0, hero.level = 3, hero.xp = 150, hero.totalKills = 4,
  hero.damageDealt = 61;
  hero.damageTaken = 22, hero.totalDeaths = 1, hero.totalAttacks = 17, hero.implants = {"TargetingChip"};
  // A live run needs exactly this crew size: other tests take one hero away or, in the quest run,
  // add one, and both are refused.
  run.crew = {hero, CrewMember("RYDER"), CrewMember("RUSH"), CrewMember("BOLT")};
  run.implants = {"NanoRepair"};
  run.shopCards = {"Blaster", "Zap:SOLD"};
  run.shopVouchers = {"RemoveCard:SOLD"};
  run.challenges = {"JunkChallenge"};
  // Battle 2 of sector 1 is entry 4 * 1 + 2 = 6 of the layout, well away from both ends.
  run.totalCards = 31, run.totalTurns = 12, run.battle = 2, run.zone = 1;
  LayOut(run, 4);
  run.challenge = "";
  data.questData.seed = 20213;
  data.questData.challenge = "PERMA_DEATH";
  data.questData.zone = 0;
  // Looked up by the same name as the challenge above, and it goes with the three sectors laid out
  // below.
  data.questData.difficulty = *DifficultySettings::Quest("PERMA_DEATH");
  for (const char* name : {"KONO", "ARIES", "FLYNN", "BOLT"}) data.questData.crew.emplace_back(name);
  LayOut(data.questData, 3);
  data.settings.locale = "jp";
  data.settings.crtOn = false;
  data.settings.colorBlindLabels = true;
  // The two volumes sit at 0 and 10. A volume of 11 is refused, so 10 is the top of the range.
  data.settings.musicVolume = 0, data.settings.sfxVolume = 10, data.settings.coins = 7,
  data.settings.mode = "quest";
  data.settings.highScore = {20212, 480, 3};
  data.settings.tutorials = {"story"};
  data.settings.unlockedClasses.push_back("Guardian");
  data.settings.defaultPortraits = {"VEGA"};
  data.settings.hardVictories = {"WARRIOR"};
  data.settings.normalVictories = {"WARRIOR", "SHARPSHOOTER"};
  // Left empty on purpose beside the filled lists, so the round trip also shows that an empty list
  // comes back empty.
  data.settings.expertVictories = {};
  data.settings.nightmareVictories = {"ASSASSIN"};
  data.settings.gameSpeed = 300;
  data.settings.reducedMotion = true;
  data.settings.briefAnnouncements = true;
  data.settings.bindings = {"UI/Read|<Keyboard>/r|<Keyboard>/q"};
  return data;
}

// The comparison is on whole strings, so it pins the order of the keys as well as the names and
// defaults. Adding, moving or renaming a field, or changing a default, fails here and has to be
// followed in the expected text.
TEST(SavedRecords, FreshSettingsAndRunHaveTheirExactText) {
  EXPECT_EQ(GameSettings{}.ToJson().dump(),
            R"({"locale":"","crtOn":true,"colorBlindLabels":false,"musicVolume":5,"sfxVolume":5,"coins":0,)"
            R"("mode":"standard","highScore":{"day":0,"score":0,"streak":0},"tutorials":[],)"
            R"("unlockedClasses":["Sharpshooter","Warrior","Tactician","Assassin","Pyromancer","Berserker"],)"
            R"("unlockedCrew":["NOVA","RYDER","RUSH","KONO","ARIES","FLYNN"],"defaultPortraits":[],)"
            R"("hardVictories":[],"normalVictories":[],"expertVictories":[],"nightmareVictories":[],)"
            R"("fullscreen":false,"windowWidth":0,"windowHeight":0,"gameSpeed":100,"reducedMotion":false,)"
            R"("briefAnnouncements":false,"bindings":[]})");
  // A fresh run has zone -1, which marks that no run is under way; 0 would already be the first
  // sector.
  EXPECT_EQ(
      PersitentData{}.ToJson().dump(),
      R"({"difficulty":{"level":0,"healthMultiplier":0,"damageMultiplier":0,"upgradesOn":0,"expensesOn":0,)"
      R"("extraBoss":0,"disableLoot":0,"noRevives":0,"noShopRestrictions":0,"noCardRemoval":0,)"
      R"("noBossImplants":0,"disableColor":0,"drawCardIsRandom":0},"version":1,"seed":0,"bgIndex":1,)"
      R"("credits":0,"deck":[],"vouchers":[],"crew":[],"implants":[],"themes":[],"shopCards":[],)"
      R"("shopVouchers":[],"challenges":[],"totalCards":0,"totalTurns":0,"battle":0,"zone":-1,"zones":[],)"
      R"("challenge":"","runSeed":0,"seeded":false})");
  EXPECT_EQ(
      CrewMember("NOVA").ToJson().dump(),
      R"({"crewName":"NOVA","maxHealth":16,"health":16,"level":1,"xp":0,"totalKills":0,"damageDealt":0,)"
      R"("damageTaken":0,"totalDeaths":0,"totalAttacks":0,"implants":[]})");
  // An empty envelope writes every part with its defaults, never null.
  const std::string empty = StoredData{}.ToText();
  EXPECT_EQ(empty.find("null"), std::string::npos);
  // rfind with position 0 can match only at the very start, so this is a test for a prefix.
  EXPECT_EQ(empty.rfind(R"({"standardData":{"difficulty":)", 0), 0u);
}

TEST(SavedRecords, ReadingKeepsDefaultsForAbsentKeysAndIgnoresUnknownOnes) {
  std::string error;
  auto data = StoredData::FromText(
      R"({"standardData":{"credits":2,"crew":[{"crewName":"NOVA","health":3,"mood":"grim"}],"future":[1,2]},)"
      R"("settings":{"coins":4}})",
      error);
  ASSERT_TRUE(data) << error;
  // A part that is absent from the text stays an empty optional, so a caller can tell it from a
  // part that was stored with default values.
  EXPECT_FALSE(data->questData);
  const PersitentData& run = *data->standardData;
  EXPECT_EQ(run.credits, 2);
  EXPECT_EQ(run.zone, -1);
  EXPECT_EQ(run.bgIndex, 1);
  EXPECT_EQ(run.challenge, "");
  // A single hero is accepted here, where zone keeps its default of -1. The same shortage in a run
  // at zone 1 is refused in a later test.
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
  // Each text is paired with a fragment the error must contain. Values are not converted: the
  // string "2" is no number, 1.5 is not cut to 1, and 1 does not stand for true. 3000000000 is
  // above 2147483647, the largest 32-bit int, and is refused rather than wrapped. An explicit null
  // is an error, unlike an absent key. A bad element in a list of names is reported by the list, a
  // bad hero by index and field.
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

using Json = nlohmann::ordered_json;

// The saved JSON of MidRun() with one change made to it.
std::string Edited(const std::function<void(Json&)>& edit) {
  // The edit works on the JSON and not on the records, so it can produce what the records cannot
  // hold or would not write, such as a zones entry of plain garbage.
  StoredData data;
  const SaveData live = MidRun();
  data.standardData = live.standardData;
  data.questData = live.questData;
  data.settings = live.settings;
  Json json = data.ToJson();
  edit(json);
  return json.dump();
}

TEST(SavedRecords, ARunThatCannotBePlayedIsRefusedWithTheField) {
  // Builds a list of n identical valid names, so a refusal comes from the length of the list and
  // not from its content.
  const auto many = [](int n) {
    return Json(std::vector<std::string>(static_cast<std::size_t>(n), "Blaster"));
  };
  // Many cases lie just past a limit. Zone 4 is one beyond the last of four sectors, since they
  // count from 0; erasing entry 15 leaves 15 of 16 zones; an added theme makes 13 where the quest
  // run needs 12; health 17 is one above a maximum of 16. The lowest int is written as -2147483647
  // - 1 because 2147483648 does not fit an int before the minus is applied.
  const std::pair<std::function<void(Json&)>, const char*> cases[] = {
      {[](Json& j) { j["standardData"]["zone"] = 4; }, "standardData.zone"},  // NIGHTMARE has four
      {[](Json& j) { j["questData"]["zone"] = 3; }, "questData.zone"},        // the quest run three
      {[](Json& j) { j["standardData"]["zone"] = 2147483647; }, "standardData.zone"},
      {[](Json& j) { j["standardData"]["zone"] = -2; }, "standardData.zone"},
      {[](Json& j) { j["standardData"]["battle"] = 999; }, "standardData.battle"},
      {[](Json& j) { j["standardData"]["battle"] = -3; }, "standardData.battle"},
      {[](Json& j) { j["standardData"]["zones"] = Json::array(); }, "standardData.zones"},
      {[](Json& j) { j["standardData"]["zones"].erase(15); }, "standardData.zones"},
      {[](Json& j) { j["standardData"]["zones"][7] = "garbage"; }, "standardData.zones[7]"},
      {[](Json& j) { j["standardData"]["zones"][7] = "|0|0|0"; }, "standardData.zones[7]"},
      {[](Json& j) { j["standardData"]["zones"][7] = "B1|0|0|0|0"; }, "standardData.zones[7]"},
      {[](Json& j) { j["questData"]["themes"].push_back("Battle 1"); }, "questData.themes"},
      {[](Json& j) { j["standardData"]["difficulty"]["extraBoss"] = 1000000000; },
       "standardData.difficulty.extraBoss"},
      {[](Json& j) { j["standardData"]["credits"] = -1; }, "standardData.credits"},
      {[](Json& j) { j["standardData"]["crew"][1]["health"] = -1; }, "standardData.crew[1].health"},
      {[](Json& j) { j["standardData"]["crew"][1]["health"] = 17; }, "standardData.crew[1].health"},
      {[](Json& j) { j["standardData"]["crew"][1]["maxHealth"] = 0; }, "standardData.crew[1].maxHealth"},
      {[](Json& j) { j["standardData"]["crew"].erase(3); }, "standardData.crew"},
      // Numbers beyond what the game ever stores, which its arithmetic was not made for.
      {[](Json& j) { j["standardData"]["crew"][2]["xp"] = -2147483647 - 1; }, "standardData.crew[2].xp"},
      {[](Json& j) { j["standardData"]["crew"][2]["level"] = 0; }, "standardData.crew[2].level"},
      {[](Json& j) { j["standardData"]["crew"][2]["level"] = 9; }, "standardData.crew[2].level"},
      {[](Json& j) { j["standardData"]["crew"][2]["damageDealt"] = 100000001; },
       "standardData.crew[2].damageDealt"},
      {[](Json& j) { j["standardData"]["bgIndex"] = 8; }, "standardData.bgIndex"},
      {[](Json& j) { j["standardData"]["difficulty"]["healthMultiplier"] = 4; },
       "standardData.difficulty.healthMultiplier"},
      {[](Json& j) { j["standardData"]["difficulty"]["disableColor"] = -1; },
       "standardData.difficulty.disableColor"},
      {[](Json& j) { j["settings"]["musicVolume"] = 11; }, "settings.musicVolume"},
      {[](Json& j) { j["settings"]["coins"] = -5; }, "settings.coins"},
      {[](Json& j) { j["settings"]["highScore"]["streak"] = -1; }, "settings.highScore.streak"},
      {[](Json& j) { j["questData"]["crew"].push_back(j["questData"]["crew"][0]); }, "questData.crew"},
      // Far more than any run reaches.
      {[&](Json& j) { j["standardData"]["deck"] = many(1001); }, "standardData.deck"},
      {[&](Json& j) { j["standardData"]["shopCards"] = many(17); }, "standardData.shopCards"},
      {[&](Json& j) { j["settings"]["unlockedCrew"] = many(257); }, "settings.unlockedCrew"},
      {[&](Json& j) { j["standardData"]["crew"][0]["implants"] = many(257); },
       "standardData.crew[0].implants"},
      {[](Json& j) { j["standardData"]["deck"][0] = std::string(1025, 'x'); }, "standardData.deck"},
  };
  TempDir dir;
  ScopedPlatform platform(dir.Path());
  const SaveSystem saves(dir.Path(), kKey);
  int n = 0;
  for (const auto& [edit, where] : cases) {
    SCOPED_TRACE(where);
    // Written straight to the path because SaveGame would refuse this data. The stream is a
    // temporary, closed at the end of the statement, so LoadGame finds the complete file.
    std::ofstream(saves.GetPath(), std::ios::binary | std::ios::trunc) << saves.EncryptString(Edited(edit));
    LogCapture log;
    // The second goes into the name of the kept copy, so each case gets a name of its own.
    platform.Get().time.second = n++;
    EXPECT_FALSE(saves.LoadGame());
    EXPECT_FALSE(std::filesystem::exists(saves.GetPath())) << "kept aside like any damaged save";
    // Has to be an ASSERT, as the next check calls back() on the list.
    ASSERT_FALSE(log.Lines().empty());
    // The colon ends the path, so an error about standardData.zones cannot pass for
    // standardData.zone, nor one about a single hero for the whole crew.
    EXPECT_NE(log.Lines().back().find(std::string(where) + ":"), std::string::npos) << log.Lines().back();
  }
}

TEST(SavedRecords, EveryPlayablePositionAndALeftRunStillLoad) {
  // The accepted side of the limits tested above: zone 3 with battle 3 is the last entry, 4 * 3 +
  // 3 = 15 of 0 to 15, and a deck of 1000 cards passes where 1001 does not.
  const std::function<void(Json&)> cases[] = {
      [](Json&) {},
      [](Json& j) { j["standardData"]["zone"] = 3, j["standardData"]["battle"] = 3; },
      [](Json& j) { j["standardData"]["zone"] = 0, j["standardData"]["battle"] = 0; },
      [&](Json& j) { j["standardData"]["deck"] = std::vector<std::string>(1000, "Blaster:DAMAGE:DAMAGE"); },
      // A lost run keeps its crew and layout with zone -1; a record that never held a run has none.
      [](Json& j) { j["standardData"]["zone"] = -1, j["standardData"]["battle"] = 3; },
      [](Json& j) { j["questData"] = PersitentData{}.ToJson(); },
      // A dead hero, and one at full health.
      [](Json& j) {
        // Hero 3 has the default maximum of 16, so 16 is exactly full health; 17 on such a hero is
        // refused.
        j["standardData"]["crew"][2]["health"] = 0, j["standardData"]["crew"][3]["health"] = 16;
      },
  };
  for (const auto& edit : cases) {
    const std::string text = Edited(edit);
    std::string error;
    auto data = StoredData::FromText(text, error);
    ASSERT_TRUE(data) << error;
    // Writing the parsed data again must give the same bytes, which shows that nothing was
    // dropped, clamped or reordered on the way in.
    EXPECT_EQ(data->ToText(), text);
  }
}

TEST(SavedRecords, ThePositionOfALiveRunNeverOverflowsTheLayoutMaths) {
  SaveData data = MidRun();
  // MidRun is in quest mode. Without this switch the position would be that of the quest run, and
  // the changes to standardData below would not matter.
  data.settings.mode = "standard";
  EXPECT_EQ(data.GetTotalIndex(), 6);
  EXPECT_EQ(data.GetCurrentBoss(), "B1");
  // Multiplying by four is where an int could overflow: 536870912 * 4 is 2147483648, one above the
  // largest int. The pair 4 and 0 overflows nothing but gives index 16, the first one past the
  // sixteen entries.
  for (auto [zone, battle] : {std::pair{2147483647, 0},
                              {2147483647, 3},
                              {536870912, 0},
                              {-2147483647 - 1, 3},
                              {1, 2147483647},
                              {1, -2147483647 - 1},
                              {4, 0}}) {
    SCOPED_TRACE(std::to_string(zone) + " " + std::to_string(battle));
    data.standardData.zone = zone, data.standardData.battle = battle;
    // Outside the layout the answers are -1 and an empty string, so the range check has to come
    // before the multiplication and the lookup.
    EXPECT_EQ(data.GetTotalIndex(), -1);
    EXPECT_EQ(data.GetCurrentWave(), "");
    EXPECT_EQ(data.GetCurrentBoss(), zone == 1 ? "B1" : "") << "the sector's boss needs only the sector";
  }
}

TEST(SaveSystem, AFileFarLargerThanAnySaveIsNotRead) {
  TempDir dir;
  ScopedPlatform platform(dir.Path());
  const SaveSystem saves(dir.Path(), kKey);
  ASSERT_TRUE(saves.SaveGame(MidRun()));
  // The limit is 16 KiB, far below the file of just over 1 MiB written next, so a real save stays
  // well clear of the size check.
  EXPECT_LT(std::filesystem::file_size(saves.GetPath()), 16u << 10) << "a real save is a few kB";
  EXPECT_TRUE(saves.LoadGame());
  // The length, 1048580, is a multiple of four and each character belongs to the Base64 alphabet.
  // The text is therefore well formed, and the log line checked below shows that its size was the
  // reason for refusing it.
  std::ofstream(saves.GetPath(), std::ios::binary | std::ios::trunc) << std::string((1u << 20) + 4, 'A');
  LogCapture log;
  EXPECT_FALSE(saves.LoadGame());
  EXPECT_TRUE(log.Contains("far too large")) << (log.Lines().empty() ? "" : log.Lines().back());
  EXPECT_FALSE(std::filesystem::exists(saves.GetPath()));
}

TEST(SaveCodec, MatchesStandardBase64AndAesCbc) {
  // Lengths of zero to three bytes cover each way a group can end: one byte leaves two padding
  // signs, two bytes leave one, three leave none.
  const std::pair<const char*, const char*> base64[] = {
      {"", ""}, {"M", "TQ=="}, {"Ma", "TWE="}, {"Man", "TWFu"}};
  for (auto [plain, coded] : base64) {
    EXPECT_EQ(SaveSystem::ToBase64(plain), coded);
    EXPECT_EQ(SaveSystem::FromBase64(coded), plain);
  }
  // Only the one canonical spelling: the unused low bits of the last group must be zero.
  for (const char* bad :
       {"TQ=", "T===", "TQ==TQ==", "TW=u", "TWF*", "TWFu\nTWFu", "TR==", "TZ==", "TWF=", "TWH="})
    EXPECT_FALSE(SaveSystem::FromBase64(bad)) << bad;
  // The same bytes as `openssl enc -aes-256-cbc -iv 0` with the key in hex.
  const SaveSystem codec("", kKey);
  // The seven bytes are padded to one block of 16, which Base64 writes as 24 characters ending in
  // two padding signs. With a fixed starting vector the same text and key give the same result
  // each time, so it can be compared literally.
  EXPECT_EQ(codec.EncryptString(R"({"a":1})"), "9YjwvhQJlcINWGjcDKQlbg==");
  // A newline at the end is accepted here, although FromBase64 above refuses one in the middle.
  EXPECT_EQ(codec.DecryptString("9YjwvhQJlcINWGjcDKQlbg==\n"), R"({"a":1})");
  // The three leading bytes are the UTF-8 byte order mark, which is removed after deciphering so
  // that the text starts at the brace.
  EXPECT_EQ(codec.DecryptString(codec.EncryptString("\xEF\xBB\xBF{}")), "{}");
  // The other key is also 32 bytes long, so it is the outcome of deciphering that is refused, not
  // the length of the key.
  EXPECT_FALSE(SaveSystem("", std::string(32, 'x')).DecryptString("9YjwvhQJlcINWGjcDKQlbg=="));
}

TEST(SaveSystem, RoundTripKeepsEveryField) {
  TempDir dir;
  const SaveSystem saves(dir.Path(), kKey);
  const SaveData saved = MidRun();
  ASSERT_TRUE(saves.SaveGame(saved));
  const std::string file = ReadText(saves.GetPath());
  EXPECT_EQ(file.find_first_of("\n\r"), std::string::npos);
  // The save file must be alone in the folder: a temporary used while writing may not stay behind.
  EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::filesystem::path>{"vexlane.sav"});

  auto loaded = saves.LoadGame();
  ASSERT_TRUE(loaded);
  // The three parts are optionals and are dereferenced below, so the test has to stop here if one
  // is empty.
  ASSERT_TRUE(loaded->standardData && loaded->questData && loaded->settings);
  const PersitentData& a = saved.standardData;
  const PersitentData& b = *loaded->standardData;
  // The standard run is compared piece by piece so that a failure shows which value differs; the
  // quest run and the settings are compared whole.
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
  // There is no file yet to take runs from, so both runs are stored as fresh ones instead of the
  // call failing.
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
  // SaveSettings is given no run, so it has to keep the one in the file. That is why credits stay
  // at the 75 MidRun saved and do not become 999, while the volume does change.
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
  // The third position is the second character of the last group of four, which holds data whether
  // the text ends in no, one or two padding signs.
  for (std::size_t at : {std::size_t{0}, good.size() / 2, good.size() - 3}) {
    std::string altered = good;
    // Replaces A by B and anything else by A, so the character is certain to change and still
    // belongs to the Base64 alphabet.
    altered[at] = altered[at] == 'A' ? 'B' : 'A';
    variants.push_back(altered);
  }
  // The last character before the padding changed only in bits the bytes do not use.
  // (A save one or two cipher blocks longer ends in padding when this one does not.)
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string padded = good;
  // Padding is absent only when the cipher length divides by three: 48 bytes give 64 characters
  // without it, 64 bytes give 88 ending in two signs. The added name costs 19 bytes with its
  // quotes and comma, so one or two more blocks, and neither length divides by three again.
  for (std::size_t blocks = 1; padded.back() != '='; ++blocks) {
    SaveData longer = MidRun();
    longer.settings.tutorials.push_back(std::string(16 * blocks, 'x'));
    ASSERT_TRUE(saves.SaveGame(longer));
    padded = ReadText(saves.GetPath());
  }
  const std::size_t last = padded.find_last_not_of('=');
  // Flips the lowest of the six bits this character stands for, which is unused whenever padding
  // follows. TQ== becomes TR==, and a lenient decoder would read the same byte from both, so only
  // the check for the canonical spelling can notice the change.
  padded[last] = alphabet[alphabet.find(padded[last]) ^ 1];
  variants.push_back(padded);
  // Losing or gaining one character leaves a length that is no multiple of four.
  variants.push_back(good.substr(1));
  variants.push_back(good + "A");
  variants.push_back("this is not a save");
  variants.push_back(SaveSystem("", std::string(32, 'k')).Encode(StoredData{}));
  int n = 0;
  for (const auto& variant : variants) {
    SCOPED_TRACE(n);
    std::ofstream(saves.GetPath(), std::ios::binary | std::ios::trunc) << variant;
    LogCapture log;
    // Sets the second that the expected name below is built from; n moves on only in that snprintf
    // call, so both use the same number.
    platform.Get().time.second = n;
    EXPECT_FALSE(saves.LoadGame());
    EXPECT_FALSE(std::filesystem::exists(saves.GetPath()));
    char name[64];
    std::snprintf(name, sizeof name, "vexlane.sav.20310517-0930%02d.bad", n++);
    const auto aside = dir.Path() / name;
    ASSERT_TRUE(std::filesystem::exists(aside)) << aside;
    // The copy must hold the damaged bytes exactly as they were found, so that nothing is lost by
    // setting the file aside.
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
    // The platform clock is not moved between rounds, so the three files want the same name and
    // the later ones have to take a number.
    std::ofstream(saves.GetPath()) << "broken " << i;
    LogCapture log;
    EXPECT_FALSE(saves.LoadGame());
  }
  // The name without a number belongs to the first file kept, yet it sorts last because '-' comes
  // before '.' in ASCII.
  EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::filesystem::path>{"vexlane.sav.20310517-093005-1.bad",
                                                                     "vexlane.sav.20310517-093005-2.bad",
                                                                     "vexlane.sav.20310517-093005.bad"}));
}

TEST(SaveSystem, AFailedWriteLeavesThePreviousFileIntact) {
  TempDir dir;
  const SaveSystem saves(dir.Path(), kKey);
  ASSERT_TRUE(saves.SaveGame(MidRun()));
  const std::string before = ReadText(saves.GetPath());
  // A folder the game may not write in.
  FileAccessAsPlayer player;
  // Without write permission no file can be created or replaced in the folder, while the existing
  // save can still be read. SaveSettings therefore gets past reading and fails only at writing.
  Mode folderMode(dir.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  LogCapture log;
  SaveData changed = MidRun();
  // Differs from the stored 75, so a save that went through in spite of the mode would show in the
  // checks below.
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

// The last guard: whatever fault let a value past the reader's caps, the good file stays.
TEST(SaveSystem, ASaveThatWouldNotLoadAgainIsNotWrittenOverTheGoodOne) {
  TempDir dir;
  const SaveSystem saves(dir.Path(), kKey);
  ASSERT_TRUE(saves.SaveGame(MidRun()));
  const std::string before = ReadText(saves.GetPath());
  SaveData tooLong = MidRun();
  // One name more than the reader accepts.
  tooLong.settings.tutorials.assign(SaveJson::maxNames + 1, "start");
  SaveData wrongCrew = MidRun();
  // Leaves three heroes in a run at zone 1, which the reader refuses.
  wrongCrew.standardData.crew.pop_back();
  // SaveSettings is tried as well, since it writes the whole file again and could replace a good
  // run just as SaveGame could.
  const std::function<bool()> writes[] = {
      [&] { return saves.SaveGame(tooLong); },
      [&] { return saves.SaveSettings(tooLong.settings); },
      [&] { return saves.SaveGame(wrongCrew); },
  };
  for (const auto& write : writes) {
    LogCapture log;
    EXPECT_FALSE(write());
    EXPECT_TRUE(log.Contains("would not load again")) << (log.Lines().empty() ? "" : log.Lines().back());
    EXPECT_EQ(ReadText(saves.GetPath()), before);
  }
  EXPECT_EQ(saves.LoadGame()->standardData->credits, 75);
}

TEST(SaveSystem, ASaveThePlayerMayNotReadIsLeftInPlaceAndNeverSavedOver) {
  TempDir dir;
  ScopedPlatform platform(dir.Path());
  const SaveSystem saves(dir.Path(), kKey);
  ASSERT_TRUE(saves.SaveGame(MidRun()));
  const std::string before = ReadText(saves.GetPath());
  {
    FileAccessAsPlayer player;
    // Only the file is closed off. The folder stays writable, so the system itself would allow a
    // new file to be moved over this one; the refusals below have to come from SaveSystem.
    Mode fileMode(saves.GetPath(), std::filesystem::perms::none);
    LogCapture log;
    EXPECT_FALSE(saves.LoadGame());
    EXPECT_TRUE(log.Contains("cannot be opened (Permission denied)"))
        << (log.Lines().empty() ? "" : log.Lines().back());
    EXPECT_TRUE(log.Contains("left where it is")) << (log.Lines().empty() ? "" : log.Lines().back());
    EXPECT_FALSE(saves.SaveGame(SaveData{}));
    EXPECT_FALSE(saves.SaveSettings(GameSettings{}));
    EXPECT_TRUE(log.Contains("is not saved over")) << (log.Lines().empty() ? "" : log.Lines().back());
  }
  // Unlike a damaged file, one that cannot be opened is not moved aside, because nothing is known
  // to be wrong with its content.
  EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::filesystem::path>{"vexlane.sav"}) << "nothing kept aside";
  EXPECT_EQ(ReadText(saves.GetPath()), before);
  ASSERT_TRUE(saves.LoadGame()) << "readable again, it is the same save";
  EXPECT_EQ(saves.LoadGame()->standardData->credits, 75);
}

TEST(SaveSystem, ADataFolderThatCannotBeReadIsSaidSoAndNotTakenForNoSave) {
  TempDir dir;
  const std::filesystem::path folder = dir.Path() / "data";
  std::filesystem::create_directory(folder);
  const SaveSystem saves(folder, kKey);
  ASSERT_TRUE(saves.SaveGame(MidRun()));
  const std::string before = ReadText(saves.GetPath());
  {
    FileAccessAsPlayer player;
    // With no search permission on the folder, even asking whether the save exists fails. That
    // must not count as no save, or the next SaveGame would start afresh over a run that is still
    // there.
    Mode folderMode(folder, std::filesystem::perms::none);
    LogCapture log;
    EXPECT_FALSE(saves.LoadGame());
    EXPECT_TRUE(log.Contains("cannot be reached (Permission denied)"))
        << (log.Lines().empty() ? "" : log.Lines().back());
    EXPECT_FALSE(saves.SaveGame(SaveData{}));
  }
  EXPECT_EQ(ReadText(saves.GetPath()), before);
}

TEST(SaveSystem, ATemporaryLeftByAKilledSaveIsRemovedAtStartButNotOneBeingWritten) {
  TempDir dir;
  const SaveSystem saves(dir.Path(), kKey);
  ASSERT_TRUE(saves.SaveGame(MidRun()));
  // Old enough to count as abandoned; age is what separates a leftover from a file that is still
  // being written.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
  for (const char* name :
       {"vexlane.sav.tmp", "vexlane.sav.x7Qm2a.tmp", "vexlane.sav.b9Kd0e.tmp", "notes.tmp"}) {
    dir.Write(name, "half a save");
    // Three of the four files are made old. Of those, notes.tmp must stay because its name does
    // not begin with that of the save, and the one file left fresh stays because of its age.
    if (std::string(name) != "vexlane.sav.b9Kd0e.tmp")
      std::filesystem::last_write_time(dir.Path() / name, old);
  }
  ASSERT_TRUE(saves.LoadGame());
  // The fresh one belongs to another instance that is saving right now.
  EXPECT_EQ(FilesIn(dir.Path()),
            (std::vector<std::filesystem::path>{"notes.tmp", "vexlane.sav", "vexlane.sav.b9Kd0e.tmp"}));
}

TEST(SaveSystem, TwoInstancesSavingInOneFolderNeverFail) {
  TempDir dir;
  const SaveSystem saves(dir.Path(), kKey);
  const SaveData data = MidRun();
  constexpr int kSaves = 100;
  // The child gets its own copy of the objects but works in the same folder, so the two processes
  // compete for the same save file.
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  // The child must end in _exit: returning would run the rest of the test a second time, and the
  // destructor of TempDir with it, while the parent is still saving. Its only report is the exit
  // status, 1 if a save failed.
  if (other == 0) {
    int failed = 0;
    for (int i = 0; i < kSaves; ++i) failed += !saves.SaveGame(data);
    ::_exit(failed > 0 ? 1 : 0);
  }
  int failed = 0;
  {
    LogCapture quiet;
    for (int i = 0; i < kSaves; ++i) failed += !saves.SaveGame(data);
  }
  int status = 0;
  // The folder may be looked at only once the child has ended, or one of its temporaries could
  // still be there.
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  EXPECT_EQ(failed, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other instance failed to save";
  // Both processes write the same data, so the result is the same whichever saves last, and a
  // mixture of two writes would show as a difference.
  EXPECT_EQ(saves.LoadGame(),
            std::optional<StoredData>(StoredData{data.standardData, data.questData, data.settings}));
  EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::filesystem::path>{"vexlane.sav"});
}

TEST(SaveSystem, DefaultsToThePlatformDataFolder) {
  TempDir dir;
  ScopedPlatform platform(dir.Path());
  EXPECT_EQ(SaveSystem().GetPath(), dir.Path() / "vexlane.sav");
  ASSERT_TRUE(SaveSystem().SaveGame(SaveData{}));
  // Reads the file back with folder and key given explicitly, which shows that the default
  // constructor uses this same key.
  EXPECT_TRUE(SaveSystem(dir.Path(), VEXLANE_SAVE_KEY).LoadGame());
}

}  // namespace

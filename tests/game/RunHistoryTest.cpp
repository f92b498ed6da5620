/*
 * Checks that finished runs survive a trip through the history file and that a record takes the
 * right values from a run. The fixture gives each test its own temporary folder, so a file one
 * test damages cannot reach another. Adding writes through a temporary file, and loading a damaged
 * file moves it to a ".bad" copy while keeping the entries that could be read. The record tests at
 * the end work without the folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Data/PersitentData.h"
#include "Data/RunRecord.h"
#include "Data/SaveJson.h"
#include "Utils/RunHistory.h"
#include "engine/platform/Platform.h"
#include "support/DataFixtures.h"

namespace {

// Binary mode keeps line endings as they are, so the text can be compared byte for byte with what
// was written. An empty file gives an empty string.
std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::filesystem::path> SetAside(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".bad") found.push_back(entry.path());
  return found;
}

// Everything but the seed is fixed, so two records made from the same seed compare equal and the
// seed alone tells runs apart.
RunRecord Played(int seed) {
  RunRecord run;
  run.seed = seed;
  run.deck = {"Knife", "Knife:DAMAGE"};
  run.crew = {CrewMember("NOVA")};
  run.crew[0].implants = {"EdgeServo"};
  return run;
}

class RunHistoryTest : public ::testing::Test {
 protected:
  // The folder is declared first because the platform and the history take its path; members are
  // destroyed in reverse, so it also goes last.
  datatest::TempDir dir;
  datatest::ScopedPlatform platform{dir.Path()};
  datatest::LogCapture log;
  RunHistory history{dir.Path()};
};

TEST_F(RunHistoryTest, KeepsTheNewestFiftyRunsNewestFirstThroughTheFile) {
  // Two more than the limit of fifty: seeds 1 and 2 fall off, leaving 52 at the front and 3 at the
  // back.
  for (int seed = 1; seed <= 52; ++seed) ASSERT_TRUE(history.Add(Played(seed)));
  const std::vector<RunRecord> runs = history.Load();
  ASSERT_EQ(runs.size(), RunHistory::kMaxRuns);
  EXPECT_EQ(runs.front(), Played(52));
  EXPECT_EQ(runs.back().seed, 3);
  EXPECT_FALSE(std::filesystem::exists(history.GetTemporaryPath()));
  EXPECT_TRUE(log.Lines().empty());
}

// The history keeps any run the save could hold: a deck as large as a run may grow.
TEST_F(RunHistoryTest, ARunWithTheLargestDeckASaveHoldsIsKept) {
  PersitentData run;
  run.deck.assign(SaveJson::maxDeck, "Knife:DAMAGE");
  run.crew = {CrewMember("NOVA")};
  const RunRecord record = RunRecord::FromRun(run, "standard", false, engine::LocalDateTime{});
  ASSERT_TRUE(history.Add(record));
  const std::vector<RunRecord> runs = history.Load();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs.front().deck.size(), SaveJson::maxDeck);
  EXPECT_TRUE(SetAside(dir.Path()).empty());
}

TEST_F(RunHistoryTest, ADamagedFileIsKeptAsideLoggedAndWhatCanBeReadStays) {
  const std::string good = Played(7).ToJson().dump();
  struct Case {
    const char* name;
    std::string text;
    std::size_t kept;
  };
  // The text cut short holds one whole entry but lacks its closing brackets, so it does not parse
  // and nothing is kept. The text with bad entries does parse: the object with a word for its
  // turns and the bare 7 are dropped, and the good runs on either side remain, making 2.
  const Case cases[] = {
      {"cut short", R"({"version":1,"runs":[)" + good, 0},
      {"not an object", "[1,2]", 0},
      {"no list", R"({"version":1,"runs":5})", 0},
      {"one bad entry", R"({"version":1,"runs":[)" + good + R"(,{"turns":"many"},7,)" + good + "]}", 2},
      {"empty", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Copies left by the case before would spoil the count of exactly one below.
    for (const auto& bad : SetAside(dir.Path())) std::filesystem::remove(bad);
    dir.Write(RunHistory::fileName, c.text);
    EXPECT_EQ(history.Load().size(), c.kept);
    const auto aside = SetAside(dir.Path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Read(aside[0]), c.text) << "the damaged file is kept as it was";
    EXPECT_TRUE(log.Contains("The run history " + history.GetPath().string() + " cannot be read"));
    // The next visit reads what was kept without setting anything aside again; the next run adds on.
    EXPECT_EQ(history.Load().size(), c.kept);
    EXPECT_EQ(SetAside(dir.Path()).size(), 1u);
    ASSERT_TRUE(history.Add(Played(9)));
    EXPECT_EQ(history.Load().size(), c.kept + 1);
    std::filesystem::remove(history.GetPath());
  }
}

TEST_F(RunHistoryTest, AnUnwritableFolderIsLoggedAndLosesNothing) {
  // This run must be on disk before the write is made to fail, so that there is something to lose.
  ASSERT_TRUE(history.Add(Played(1)));
  // The temporary file cannot be made where a folder of its name stands.
  std::filesystem::create_directory(history.GetTemporaryPath());
  EXPECT_FALSE(history.Add(Played(2)));
  EXPECT_TRUE(log.Contains("Cannot write the run history"));
  std::filesystem::remove(history.GetTemporaryPath());
  const std::vector<RunRecord> runs = history.Load();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].seed, 1);
}

TEST(RunRecordTest, TakesTheRunsTotalsAndItsSeedByMode) {
  PersitentData run;
  run.difficulty.level = 2;
  run.difficulty.extraBoss = 1;
  run.zone = 2;
  run.battle = 3;
  run.totalTurns = 40;
  run.totalCards = 120;
  // The two seeds differ so that the record shows which one it took: 77 for a standard run, 2025
  // for a quest.
  run.seed = 2025;
  run.runSeed = 77;
  run.seeded = true;
  run.crew = {CrewMember("NOVA"), CrewMember("BOLT")};
  // The record adds up the crew: 100 + 11 damage dealt, 30 + 2 taken and 4 + 1 kills.
  run.crew[0].damageDealt = 100, run.crew[0].damageTaken = 30, run.crew[0].totalKills = 4;
  run.crew[1].damageDealt = 11, run.crew[1].damageTaken = 2, run.crew[1].totalKills = 1;
  const engine::LocalDateTime when{2026, 3, 4, 5, 6, 7};

  const RunRecord standard = RunRecord::FromRun(run, "standard", false, when);
  // The date is padded to two digits and drops the seconds.
  EXPECT_EQ(standard.date, "2026-03-04 05:06");
  EXPECT_EQ(standard.sectors, 4);
  EXPECT_EQ(standard.sector, 2);
  EXPECT_EQ(standard.battle, 3);
  EXPECT_EQ(standard.turns, 40);
  EXPECT_EQ(standard.cardsPlayed, 120);
  EXPECT_EQ(standard.damageDealt, 111);
  EXPECT_EQ(standard.damageTaken, 32);
  EXPECT_EQ(standard.kills, 5);
  EXPECT_EQ(standard.seed, 77);
  EXPECT_TRUE(standard.seeded);
  // A quest's seed is its day, which the game chose.
  const RunRecord quest = RunRecord::FromRun(run, "quest", true, when);
  EXPECT_EQ(quest.seed, 2025);
  EXPECT_FALSE(quest.seeded);

  std::string error;
  RunRecord back;
  ASSERT_TRUE(back.FromJson(quest.ToJson(), "", error)) << error;
  EXPECT_EQ(back, quest);
}

TEST(RunRecordTest, ASaveFromBeforeRunSeedsReadsAsAnUnseededRun) {
  PersitentData run;
  run.runSeed = 5;
  run.seeded = true;
  auto json = run.ToJson();
  // Without these keys the reader must fall back to 0 and false, and still succeed.
  json.erase("runSeed");
  json.erase("seeded");
  std::string error;
  PersitentData read;
  ASSERT_TRUE(read.FromJson(json, "standardData", error)) << error;
  EXPECT_EQ(read.runSeed, 0);
  EXPECT_FALSE(read.seeded);
}

}  // namespace

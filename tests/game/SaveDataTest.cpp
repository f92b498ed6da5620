/*
 * Checks how a new run is laid out, how it moves forward and when it is refused. NewGame fills
 * either the standard or the quest data, depending on the mode, drawing waves, bosses and themes
 * from the shared random generator, so a fixed seed gives a fixed layout. Zones are one flat list
 * of four battles each, the fourth being the boss, which is why the tests step through it by
 * fours. Each entry is a wave name and three slots split by bars, with "0" for an empty slot. The
 * screen reader's state also affects the choice, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Cards/Effects/StandardEffects.h"
#include "Data/ClassData.h"
#include "Data/SaveData.h"
#include "Data/SaveJson.h"
#include "Utils/CollectionManager.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/Random.h"
#include "support/DataFixtures.h"

namespace {

// Empty pieces are kept, and text without a bar comes back as a single piece. The result therefore
// has at least one element, even for an empty string, and callers may index [0].
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find('|', start)) != std::string::npos; start = at + 1)
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

class RunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reader is one object for the whole process; a state left on by another test would change
    // which bosses and effects can be drawn.
    engine::ScreenReader::Get().SetActive(false, false);
    members = {catalog.GetCrewData("RYDER"), catalog.GetCrewData("ARIES"), catalog.GetCrewData("NOVA")};
    // Stops the test here if the catalog lacks one of the heroes, before a null pointer reaches
    // NewGame.
    ASSERT_TRUE(members[0] && members[1] && members[2]);
  }
  void TearDown() override { engine::ScreenReader::Get().SetActive(false, false); }

  SaveData NewRun(int level, uint32_t seed) {
    SaveData data;
    engine::Random::Seed(seed);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used
    // in a function that returns one.
    EXPECT_TRUE(data.NewGame(members, *DifficultySettings::Preset(level), "standard", 0));
    return data;
  }

  CollectionManager catalog{datatest::FixtureResources(), StandardEffects::Registry()};
  std::vector<CrewDataPtr> members;
};

TEST_F(RunTest, NormalLayout) {
  SaveData data = NewRun(0, 11);
  const PersitentData& run = data.standardData;
  EXPECT_EQ(data.settings.mode, "standard");
  EXPECT_EQ(run.zone, 0);
  EXPECT_EQ(run.battle, 0);
  EXPECT_GE(run.bgIndex, 0);
  EXPECT_LT(run.bgIndex, 8);
  EXPECT_EQ(run.deck, (std::vector<std::string>{"Sword", "Junk", "Ignite", "Junk", "Scope", "Junk"}));
  ASSERT_EQ(run.crew.size(), 4u);
  EXPECT_EQ(run.crew[0].crewName, "RYDER");
  EXPECT_EQ(run.crew[3].crewName, "BOLT");
  EXPECT_EQ(run.crew[2].health, 16);
  // Three zones of four battles. Index 11 is the final boss.
  ASSERT_EQ(run.zones.size(), 12u);
  ASSERT_EQ(run.themes.size(), 12u);
  std::set<std::string> waves, themes;
  for (std::size_t i = 0; i < 12; ++i) {
    const auto parts = Split(run.zones[i]);
    ASSERT_EQ(parts.size(), 4u) << run.zones[i];
    if (i % 4 == 0) {
      EXPECT_EQ(parts[0], "BASIC");
    }
    if (i == 11) {
      // The final boss fills its first and third slots with two different effects and leaves the
      // middle one at "0".
      EXPECT_EQ(parts[0], "THE_PHANTOM");
      EXPECT_EQ(parts[2], "0");
      EXPECT_NE(parts[1], "0");
      EXPECT_NE(parts[3], "0");
      EXPECT_NE(parts[1], parts[3]);
      for (const auto& effect : {parts[1], parts[3]}) EXPECT_NE(effect, "Clone");
    } else {
      EXPECT_EQ(run.zones[i].substr(parts[0].size()), "|0|0|0") << i;
      // The opening BASIC wave comes back in each zone, so it is left out of the search for
      // repeats; the bosses at 3 and 7 are included.
      if (i % 4 != 0) {
        EXPECT_TRUE(waves.insert(parts[0]).second) << "wave used twice: " << parts[0];
      }
    }
    if (i != 11) {
      EXPECT_TRUE(themes.insert(run.themes[i]).second) << "theme used twice: " << run.themes[i];
    }
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix:
    // index 3 needs "Boss", index 4 needs "Battle".
    EXPECT_EQ(run.themes[i].rfind(i % 4 == 3 ? "Boss" : "Battle", 0), 0u) << i;
  }
  for (int i : {3, 7}) EXPECT_NE(Split(run.zones[static_cast<std::size_t>(i)])[0], "THE_PHANTOM");
  EXPECT_EQ(data.questData, PersitentData{});
}

TEST_F(RunTest, ExpertLayoutUpgradesTheLaterWaves) {
  SaveData data = NewRun(2, 5);
  const PersitentData& run = data.standardData;
  ASSERT_EQ(run.zones.size(), 16u);
  ASSERT_EQ(run.themes.size(), 16u);
  // Of the three waves before each boss, the first zone upgrades one, the second two, and the
  // third and fourth all three: 1 + 2 + 3 + 3 gives the nine implants counted below.
  const std::set<std::size_t> upgraded = {2, 5, 6, 8, 9, 10, 12, 13, 14};
  std::set<std::string> implants;
  // Stops before index 15, the final boss, which carries two effects and is checked on its own.
  for (std::size_t i = 0; i < 15; ++i) {
    const auto parts = Split(run.zones[i]);
    const auto named =
        std::count_if(parts.begin() + 1, parts.end(), [](const std::string& p) { return p != "0"; });
    EXPECT_EQ(named, upgraded.contains(i) ? 1 : 0) << i << ": " << run.zones[i];
    for (auto it = parts.begin() + 1; it != parts.end(); ++it)
      if (*it != "0") {
        EXPECT_EQ(it->front(), 'I') << *it;
        implants.insert(*it);
      }
  }
  EXPECT_EQ(implants.size(), 9u);  // each implant used once
  const auto last = Split(run.zones[15]);
  EXPECT_EQ(last[0], "THE_PHANTOM");
  EXPECT_EQ(last[2], "0");
  EXPECT_NE(last[1], "0");
  EXPECT_NE(last[3], "0");
}

TEST_F(RunTest, ScreenReaderLeavesOutMercerAndTheTurnLimit) {
  std::set<std::string> seenBosses, seenEffects;
  for (bool reader : {false, true}) {
    engine::ScreenReader::Get().SetActive(reader, false);
    std::set<std::string> bosses, effects;
    // A boss or effect must turn up at least once in these runs for the reader-off half to pass,
    // so many seeds are tried. They are fixed, so the outcome does not vary from run to run.
    for (uint32_t seed = 0; seed < 60; ++seed) {
      SaveData data = NewRun(2, seed);
      // Rerolling replaces the first zone's boss, so each seed ends with a boss it did not start
      // with.
      for (int r = 0; r < 2; ++r) data.RerollBoss();
      for (std::size_t i = 3; i < data.standardData.zones.size(); i += 4)
        bosses.insert(Split(data.standardData.zones[i])[0]);
      const auto last = Split(data.standardData.zones.back());
      effects.insert(last[1]);
      effects.insert(last[3]);
    }
    EXPECT_FALSE(effects.contains("Clone"));
    EXPECT_EQ(bosses.contains("MERCER"), !reader);
    EXPECT_EQ(effects.contains("TurnLimit"), !reader);
    EXPECT_TRUE(bosses.contains("THE_PHANTOM"));
  }
}

TEST_F(RunTest, RerollBossNeverRepeatsABoss) {
  for (uint32_t seed = 0; seed < 40; ++seed) {
    SaveData data = NewRun(0, seed);
    PersitentData& run = data.standardData;
    // Alternates between the first and second zones, whose bosses sit at 3 and 7. The final boss
    // at 11 is never the one being replaced.
    run.zone = static_cast<int>(seed % 2);
    const std::string themes = run.themes[static_cast<std::size_t>(4 * run.zone + 3)];
    // The boss a reroll replaces is free again for the next one, so rerolls never run dry here.
    for (int reroll = 0; reroll < 5; ++reroll) {
      // Taken afresh before each reroll and including the boss about to go, so the new one may
      // match neither it nor the other zones' bosses.
      std::vector<std::string> before;
      for (std::size_t i = 3; i < run.zones.size(); i += 4) before.push_back(Split(run.zones[i])[0]);
      ASSERT_TRUE(data.RerollBoss());
      const std::string now = run.zones[static_cast<std::size_t>(4 * run.zone + 3)];
      EXPECT_EQ(std::count(before.begin(), before.end(), Split(now)[0]), 0) << now;
      EXPECT_NE(Split(now)[0], "THE_PHANTOM");
      EXPECT_EQ(now.substr(Split(now)[0].size()), "|0|0|0");
      EXPECT_EQ(data.GetCurrentBoss(), Split(now)[0]);
    }
    // A reroll changes who is fought, not the theme of the battle.
    EXPECT_EQ(run.themes[static_cast<std::size_t>(4 * run.zone + 3)], themes);
  }
}

TEST_F(RunTest, SeededRunsRepeatTheirLayout) {
  SaveData a = NewRun(3, 20213);
  SaveData b = NewRun(3, 20213);
  EXPECT_EQ(a.standardData, b.standardData);
  std::set<std::vector<std::string>> layouts;
  // Equal layouts for equal seeds would also hold if the seed were ignored; getting more than one
  // layout from five seeds rules that out.
  for (uint32_t seed = 1; seed <= 5; ++seed) layouts.insert(NewRun(3, seed).standardData.zones);
  EXPECT_GT(layouts.size(), 1u);
}

TEST_F(RunTest, QuestRunLeavesTheStandardRunAlone) {
  SaveData data = NewRun(0, 1);
  // A copy, not a reference, so that it still holds the old run after the quest is made.
  const PersitentData standard = data.standardData;
  engine::Random::Seed(20213);
  ASSERT_TRUE(data.NewGame(members, *DifficultySettings::Quest("PERMA_DEATH"), "quest", 20213));
  EXPECT_EQ(data.settings.mode, "quest");
  EXPECT_EQ(data.standardData, standard);
  EXPECT_EQ(data.questData.seed, 20213);
  // Comparing addresses shows that GetData hands out the quest data itself once the mode has
  // switched.
  EXPECT_EQ(&data.GetData(), &data.questData);
  EXPECT_EQ(data.questData.difficulty.noRevives, 1);
}

TEST_F(RunTest, ProgressAndEnd) {
  SaveData data = NewRun(0, 2);
  PersitentData& run = data.standardData;
  EXPECT_EQ(data.GetCurrentWave(), run.zones[0]);
  run.battle = 3;
  EXPECT_EQ(data.GetTotalIndex(), 3);
  EXPECT_EQ(data.GetCurrentWave(), run.zones[3]);
  EXPECT_EQ(data.GetCurrentBoss(), Split(run.zones[3])[0]);

  // With revives off, the fallen hero stays at 0 while the living one is healed from 5 to the
  // maximum of 20. Once they are allowed again, the next boss brings the fallen hero back at 16.
  run.difficulty.noRevives = 1;
  run.crew[0].health = 0;
  run.crew[1].health = 5;
  run.crew[1].maxHealth = 20;
  data.SetBossDefeated();
  EXPECT_EQ(run.zone, 1);
  EXPECT_EQ(run.battle, 0);
  EXPECT_EQ(run.crew[0].health, 0);
  EXPECT_EQ(run.crew[1].health, 20);
  run.difficulty.noRevives = 0;
  data.SetBossDefeated();
  EXPECT_EQ(run.crew[0].health, 16);

  const PersitentData before = run;
  data.Reset();
  EXPECT_EQ(run.zone, -1);
  // The old run with its zone set to -1 must equal the new state, which shows that Reset marks the
  // run as over and wipes nothing else. The lookups below then return empty text and do not index
  // the list with a negative zone.
  PersitentData expected = before;
  expected.zone = -1;
  EXPECT_EQ(run, expected);
  EXPECT_EQ(data.GetCurrentWave(), "");
  EXPECT_EQ(data.GetCurrentBoss(), "");
}

TEST(RunLifecycle, RefusesARunTheContentCannotFill) {
  datatest::TempDir dir;
  // Works on a copy because a wave file is deleted next, and the shared fixtures must stay whole
  // for other tests.
  std::filesystem::copy(datatest::FixtureResources(), dir.Path(), std::filesystem::copy_options::recursive);
  std::filesystem::remove(dir.Path() / "Data/Waves/Standard/W8.json");
  CollectionManager catalog(dir.Path(), StandardEffects::Registry());
  SaveData data;
  datatest::LogCapture log;
  const std::vector<CrewDataPtr> members = {catalog.GetCrewData("RYDER"), catalog.GetCrewData("ARIES"),
                                            catalog.GetCrewData("NOVA")};
  EXPECT_TRUE(data.NewGame(members, *DifficultySettings::Preset(0), "standard", 0));  // 6 of 7 waves needed
  const PersitentData normal = data.standardData;
  // Each zone takes two waves besides BASIC and the boss, so four zones need 8 where three needed
  // 6. The refusal must leave the mode and the standard run as they were.
  EXPECT_FALSE(data.NewGame(members, *DifficultySettings::Preset(2), "quest", 0));  // 8 needed
  EXPECT_TRUE(log.Contains("too few standard waves"));
  EXPECT_EQ(data.settings.mode, "standard");
  EXPECT_EQ(data.standardData, normal);
}

// A run the save could not hold again is never made: it would be lost at the next start.
TEST_F(RunTest, RefusesARunASaveCouldNotHold) {
  const struct {
    std::vector<CrewDataPtr> crew;
    int seed;
    const char* why;
  } cases[] = {
      {{members[0], members[1]}, 0, "a run needs three heroes"},
      {{members[0], members[1], members[2], members[0]}, 0, "a run needs three heroes"},
      {members, SaveJson::maxCount + 1, "the seed is outside what a save holds"},
      {members, -1, "the seed is outside what a save holds"},
  };
  for (const auto& c : cases) {
    SaveData data;
    // Made anew for each case, so a message logged by an earlier case cannot satisfy this one.
    datatest::LogCapture log;
    EXPECT_FALSE(data.NewGame(c.crew, *DifficultySettings::Preset(0), "quest", c.seed)) << c.why;
    EXPECT_TRUE(log.Contains(c.why)) << c.why;
    EXPECT_EQ(data.questData, PersitentData{}) << c.why;
  }
}

TEST_F(RunTest, PreSelectedCrewFollowsTheChosenPortraits) {
  ClassDataPtr warrior = catalog.GetClassData(CrewData::CLASS_TYPE::WARRIOR);
  ASSERT_TRUE(warrior);
  SaveData data;
  EXPECT_EQ(warrior->GetPreSelectedCrew(data)->GetName(), "RYDER");  // the default
  // RYDER is listed before BRUNO here, yet BRUNO is returned: the order of the chosen portraits
  // does not decide, the order of the class's own crew does.
  data.settings.defaultPortraits = {"NOVA", "RYDER", "BRUNO"};
  EXPECT_EQ(warrior->GetPreSelectedCrew(data)->GetName(), "BRUNO");  // first in allCrew wins
  data.settings.defaultPortraits = {"RYDER"};
  EXPECT_EQ(warrior->GetPreSelectedCrew(data)->GetName(), "RYDER");
}

}  // namespace

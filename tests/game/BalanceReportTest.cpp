// The balance page reads what `run play --out` writes and counts it right: rates with their
// intervals, classes by the runs that held them, where lost runs ended, and cards only.
#include <gtest/gtest.h>

#include "bot/BalanceReport.h"

namespace {

// Makes a run whose waves fit the place where it ended. Zone and battle count from 0, with four
// battles to a zone.
bot::PlayedRun Played(const char* difficulty, const char* result, int zone, int battle,
                      std::vector<std::string> classes, std::vector<std::string> picked,
                      std::vector<std::string> passed = {}) {
  bot::PlayedRun run;
  run.difficulty = difficulty;
  run.result = result;
  run.zone = zone;
  run.battle = battle;
  run.classes = std::move(classes);
  // Zone 0, battle 3 gives four waves ending on KRYOS; zone 1, battle 2 gives seven ending on
  // BASIC.
  for (int i = 0; i <= 4 * zone + battle; ++i) run.waves.push_back(i % 4 == 3 ? "KRYOS" : "BASIC");
  run.picked = std::move(picked);
  run.passed = std::move(passed);
  return run;
}

// A plain substring search, so spacing and rounding must match to the character; a table row need
// only be given as far as the columns tested.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A plain normal interval would shrink to a point at 0 of 10; Wilson's keeps its width there: with
// z = 1.96 the upper end is 3.84 / 13.84 = 0.2775.
TEST(BalanceReport, TheIntervalIsWilsonsAndStaysWithinNoneAndAll) {
  struct Case {
    int wins, runs;
    double low, high;
  };
  for (const Case& c : {Case{0, 10, 0.0, 0.2775}, Case{10, 10, 0.7225, 1.0}, Case{5, 10, 0.2366, 0.7634},
                        Case{1000, 2000, 0.4781, 0.5219}}) {
    const bot::Interval interval = bot::WinInterval(c.wins, c.runs);
    EXPECT_NEAR(interval.rate, static_cast<double>(c.wins) / c.runs, 1e-9);
    EXPECT_NEAR(interval.low, c.low, 5e-4) << c.wins << " of " << c.runs;
    EXPECT_NEAR(interval.high, c.high, 5e-4) << c.wins << " of " << c.runs;
  }
  // Kept out of the loop, whose expected rate divides by the number of runs. With no runs the
  // upper end is plainly 0.
  EXPECT_EQ(bot::WinInterval(0, 0).high, 0.0);
}

TEST(BalanceReport, CountsRunsClassesEndsAndCardsOfEachDifficulty) {
  const std::vector<bot::PlayedRun> runs = {
      Played("NORMAL", "victory", 2, 3, {"Warrior", "Tactician", "Assassin"}, {"Blaster", "ArmorerChip"}),
      Played("NORMAL", "victory", 2, 3, {"Pyromancer", "Tactician", "Assassin"}, {"Blaster", "Blaster"},
             {"Maul"}),
      Played("NORMAL", "defeat", 0, 3, {"Warrior", "Berserker", "Assassin"}, {"Maul"}, {"Blaster"}),
      Played("HARD", "defeat", 1, 2, {"Warrior", "Berserker", "Assassin"}, {}),
  };
  const bot::BalanceReport report(runs, {"Blaster", "Maul"}, "vexlane-tool run play ...");
  const std::string page = report.Markdown();
  EXPECT_TRUE(Has(page, "vexlane-tool run play ...")) << "the page says how it was made";
  EXPECT_TRUE(Has(page, "| NORMAL | 3 | 2 | 66.7 % |"));
  EXPECT_TRUE(Has(page, "| HARD | 1 | 0 | 0.0 % |"));
  // A class counts every run whose crew held it, against the difficulty's mean of 66.7 %.
  EXPECT_TRUE(Has(page, "| NORMAL | Warrior | 2 | 50.0 % |"));
  EXPECT_TRUE(Has(page, "| NORMAL | Assassin | 3 | 66.7 % |"));
  EXPECT_TRUE(Has(page, "| NORMAL | Tactician | 2 | 100.0 % |"));
  // The Tactician won both of its runs: 100.0 less the mean of 66.7.
  EXPECT_TRUE(Has(page, "+33.3 |"));
  // The share is of all three NORMAL runs; of the lost ones alone it would be 100 %. Zone 0 and
  // battle 3 are shown counted from 1.
  EXPECT_TRUE(Has(page, "| NORMAL | sector 1, battle 4 (boss) | 1 | 33.3 % |"));
  EXPECT_TRUE(Has(page, "| HARD | sector 2, battle 3 (wave) | 1 | 100.0 % |"));
  EXPECT_FALSE(Has(page, "sector 3, battle 4")) << "a won run ends nowhere";

  // Cards only: the implant taken is no card. A card taken twice in a run counts one run.
  const auto lines = report.CardLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].name, "Blaster");
  // Once in the first run and twice in the second makes 3 taken but only 2 runs; the third run
  // passed it over.
  EXPECT_EQ(lines[0].taken, 3);
  EXPECT_EQ(lines[0].passed, 1);
  EXPECT_EQ(lines[0].runs, 2);
  EXPECT_EQ(lines[0].wins, 2);
  EXPECT_EQ(lines[1].name, "Maul");
  EXPECT_EQ(lines[1].runs, 1);
  EXPECT_EQ(lines[1].wins, 0);
  EXPECT_TRUE(Has(page, "| Blaster | 3 | 1 | 2 | 100.0 % |"));
  EXPECT_FALSE(Has(page, "ArmorerChip"));

  const auto charts = report.Charts();
  ASSERT_EQ(charts.size(), 3u);
  for (const auto& [name, svg] : charts) {
    // Searching backwards from position 0 makes this a starts-with test.
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u) << name;
    EXPECT_TRUE(Has(svg, "</svg>")) << name;
  }
  // NORMAL's bar is two thirds of the 420-unit axis, HARD's empty.
  EXPECT_TRUE(Has(charts.at("win-rate.svg"), "width=\"280\""));
  EXPECT_TRUE(Has(charts.at("win-rate.svg"), "width=\"0\""));
}

TEST(BalanceReport, ALineWithoutItsNotesIsNoRun) {
  // Empty lists are spelled out as array(), since a bare {} would become null.
  nlohmann::json line = {{"seed", 7},
                         {"difficulty", "NORMAL"},
                         {"result", "defeat"},
                         {"zone", 0},
                         {"battle", 3},
                         {"classes", {"Warrior"}},
                         {"waves", {"BASIC"}},
                         {"picked", nlohmann::json::array()},
                         {"passed", nlohmann::json::array()}};
  // The whole line must be accepted first, or the refusal after the erase would say nothing about
  // the missing classes.
  ASSERT_TRUE(bot::PlayedRun::FromJson(line));
  EXPECT_EQ(bot::PlayedRun::FromJson(line)->seed, 7u);
  line.erase("classes");
  EXPECT_FALSE(bot::PlayedRun::FromJson(line));
  // With exceptions off, parse returns a discarded value for bad text, and that too must give no
  // run.
  EXPECT_FALSE(bot::PlayedRun::FromJson(nlohmann::json::parse("not json", nullptr, false)));
}

}  // namespace

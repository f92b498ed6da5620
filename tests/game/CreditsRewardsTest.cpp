// The end of a won run: its score, its rank letter and the lasting rewards it books.
#include <gtest/gtest.h>

#include "Cards/Effects/StandardEffects.h"
#include "Data/SaveData.h"
#include "UI/CreditsScreen.h"
#include "Utils/CollectionManager.h"

namespace {

// Builds a run with one crew member per entry of `damage`, so an empty list gives a run without a
// crew. The members share one id, since these cases vary nothing but the damage dealt and the
// turns.
PersitentData RunWith(std::vector<int> damage, int turns) {
  PersitentData run;
  for (int dealt : damage) {
    CrewMember member("RYDER");
    member.damageDealt = dealt;
    run.crew.push_back(member);
  }
  run.totalTurns = turns;
  return run;
}

TEST(CreditsRewards, ScoreIsTheCrewsDamageTimesAHundredOverTheTurns) {
  struct Case {
    std::vector<int> damage;
    int turns;
    int score;
  };
  // Traced: four members at 1000 make 4000, times 100 is 400000, and over 250 turns that gives
  // 1600. Over 401 turns 400000 / 401 is 997.5, cut to 997. Zero turns must give 0 instead of a
  // division by zero.
  const Case cases[] = {
      {{1000, 1000, 1000, 1000}, 250, 1600},  // the droid's damage counts too
      {{4000}, 400, 1000},
      {{4000}, 401, 997},  // the division truncates
      {{4000}, 0, 0},      // no turns, no score
      {{}, 12, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CreditsScreen::ComputeScore(RunWith(c.damage, c.turns)), c.score) << c.turns;
}

TEST(CreditsRewards, RankLettersByScore) {
  // The pairs sit on both sides of the borders at 1200, 1000, 800, 400 and 200, so a `>` in place
  // of `>=` would show up there.
  const std::pair<int, const char*> cases[] = {{5000, "S"}, {1200, "S"}, {1199, "A"}, {1000, "A"}, {999, "B"},
                                               {800, "B"},  {799, "C"},  {600, "C"},  {400, "D"},  {399, "E"},
                                               {200, "E"},  {199, "F"},  {0, "F"}};
  // The index goes through rankLetters, so the thresholds and the order of the letter table are
  // checked together.
  for (const auto& [score, letter] : cases)
    EXPECT_STREQ(CreditsScreen::rankLetters[static_cast<size_t>(CreditsScreen::GetRankIndex(score))], letter)
        << score;
  EXPECT_STREQ(CreditsScreen::GetDifficultyKey(0), "NORMAL");
  EXPECT_STREQ(CreditsScreen::GetDifficultyKey(2), "EXPERT");
  EXPECT_STREQ(CreditsScreen::GetDifficultyKey(5), "NIGHTMARE");
}

class CreditsBooking : public ::testing::Test {
 protected:
  CreditsBooking() : catalog(VEX_TEST_RESOURCES, StandardEffects::Registry()) {}
  // A standard run won on `level` by a Warrior, a Sharpshooter and a Tactician with their droid.
  void Win(int level) {
    // The mode selects which rewards BookRewards books, so it is set before the call.
    save.settings.mode = "standard";
    PersitentData& run = save.standardData;
    run.difficulty.level = level;
    // The crew is assigned, not appended to, so repeated wins in one test still have four members.
    run.crew = {CrewMember("RYDER"), CrewMember("NOVA"), CrewMember("RUSH"), CrewMember("BOLT")};
    CreditsScreen::BookRewards(save, 900);
  }
  CollectionManager catalog;
  SaveData save;
};

TEST_F(CreditsBooking, AStandardWinCrownsEachHerosClassOnceAndPaysTwoCoins) {
  const std::vector<std::string> crowned = {"WARRIOR", "SHARPSHOOTER", "TACTICIAN"};
  // Two wins at level 0 pay 2 + 2 = 4 coins, while the second adds no class to the list again.
  Win(0);
  Win(0);
  EXPECT_EQ(save.settings.normalVictories, crowned) << "once however often it is won; not the droid";
  EXPECT_EQ(save.settings.coins, 4);
  Win(1);
  EXPECT_EQ(save.settings.hardVictories, crowned);
  EXPECT_EQ(save.settings.normalVictories, crowned);
  // Level 2 is skipped on purpose: the expert list must stay empty although a higher level was
  // won.
  Win(3);
  EXPECT_EQ(save.settings.nightmareVictories, crowned);
  EXPECT_TRUE(save.settings.expertVictories.empty());
  EXPECT_EQ(save.settings.highScore, HiScore()) << "the quest record is not touched";
}

TEST_F(CreditsBooking, AQuestWinKeepsTheLatestScoreAndTheDayStreak) {
  save.settings.mode = "quest";
  struct Case {
    int day, score, streak;
  };
  // The settings carry over from case to case, so the order matters. Day 11 follows day 10 and
  // lifts the streak to 2; a second win on day 11 keeps it at 2 but replaces 700 with the lower
  // 300; day 13 leaves out day 12 and starts again at 1.
  const Case cases[] = {{10, 500, 1}, {11, 700, 2}, {11, 300, 2}, {13, 900, 1}};
  for (const Case& c : cases) {
    // The quest's seed doubles as its day number, which is what the streak compares.
    save.questData.seed = c.day;
    CreditsScreen::BookRewards(save, c.score);
    EXPECT_EQ(save.settings.highScore.day, c.day);
    EXPECT_EQ(save.settings.highScore.score, c.score) << c.day;
    EXPECT_EQ(save.settings.highScore.streak, c.streak) << c.day;
  }
  EXPECT_EQ(save.settings.coins, 0);
  EXPECT_TRUE(save.settings.normalVictories.empty());
}

}  // namespace

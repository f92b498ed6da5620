// The daily quest screen on the shipping content: the day's draws, the score and streak it shows,
// continuing and starting the quest, and the generator left unseeded from the day afterwards.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CrewScreen/SelectedCrewBox.h"
#include "UI/Display.h"
#include "UI/QuestScreen.h"
#include "Utils/CardUtils.h"
#include "engine/core/Random.h"
#include "support/DataFixtures.h"
#include "support/MenuFixture.h"

namespace {

// 1 March 2025 is quest day 124.
constexpr int kDay = 124;

// A null member becomes "-" instead of being skipped, so the list keeps its length and each hero
// its position.
std::vector<std::string> Names(const std::vector<CrewDataPtr>& crew) {
  std::vector<std::string> names;
  for (const auto& member : crew) names.push_back(member ? member->GetName() : "-");
  return names;
}

// Holds names instead of crew pointers, so quests read from separate fixtures can be compared by
// value. Equality takes the order of the crew into account as well as the challenge.
struct Quest {
  std::vector<std::string> crew;
  std::string challenge;
  bool operator==(const Quest&) const = default;
};

// Opens the screen at a time of day and reads the day's quest off it.
Quest OpenAt(MenuFixture& menu, engine::LocalDateTime time) {
  // The clock is set before the scene opens, so that the screen comes up on the wanted day.
  menu.clock() = time;
  menu.Open("QuestScene");
  auto& screen = menu.Get<QuestScreen>("Canvas/Screen");
  return {Names(screen.crew), screen.challenge};
}

TEST(QuestScene, EveryScreenOfOneDayShowsTheSameCrewAndChallenge) {
  MenuFixture morning;
  const Quest first = OpenAt(morning, {2025, 3, 1, 8, 0, 0});
  auto& screen = morning.Get<QuestScreen>("Canvas/Screen");
  EXPECT_EQ(screen.day, kDay);
  ASSERT_EQ(first.crew.size(), 3u);
  // A set drops repeats, so three heroes give a size of three only when no two share a class.
  std::set<CrewData::CLASS_TYPE> classes;
  for (const auto& hero : screen.crew) classes.insert(hero->GetClassType());
  EXPECT_EQ(classes.size(), 3u) << "three classes, one hero each";
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(morning.Get<SelectedCrewBox>("Canvas/Screen/Crew/Box" + std::to_string(i)).crewData,
              screen.crew[i]);
  // The challenge is wrapped in braces to make it a template: NO_LOOT_CARDS is looked up as
  // {NO_LOOT_CARDS}. The check for empty text that follows is needed because two empty strings
  // would also compare equal.
  EXPECT_EQ(morning.TextOf("Canvas/Screen/Challenge/Text"),
            CardUtils::TranslateTemplate("{" + first.challenge + "}"));
  EXPECT_FALSE(morning.TextOf("Canvas/Screen/Challenge/Text").empty());

  // The last second of the same date, in a fixture of its own: a draw that depended on the hour,
  // or on anything kept in the first fixture, would differ from the morning's.
  MenuFixture night;
  EXPECT_EQ(OpenAt(night, {2025, 3, 1, 23, 59, 59}), first);

  // Other days draw other quests.
  std::set<std::vector<std::string>> crews;
  std::set<std::string> challenges;
  for (int day = 2; day <= 9; ++day) {
    MenuFixture other;
    const Quest quest = OpenAt(other, {2025, 3, day, 12, 0, 0});
    crews.insert(quest.crew);
    challenges.insert(quest.challenge);
  }
  // Eight days are drawn, 2 to 9 March, and repeats are allowed for: five different crews and
  // three different challenges are enough.
  EXPECT_GT(crews.size(), 4u);
  EXPECT_GT(challenges.size(), 2u);
}

TEST(QuestScene, LeavingReseedsTheGeneratorFromTheTickCount) {
  MenuFixture menu;
  menu.platform.Get().tickCount = 987654;
  OpenAt(menu, {2025, 3, 1, 8, 0, 0});
  ASSERT_TRUE(menu.Click("Canvas/Screen/Back"));
  EXPECT_EQ(menu.SceneNow(), "StartScene");
  // The number is drawn before the test seeds the generator itself, since seeding replaces the
  // state being checked. The two numbers match only if leaving the screen seeded with 987654 and
  // nothing has drawn since.
  const uint32_t drawn = engine::Random::NextU32();
  engine::Random::Seed(987654);
  EXPECT_EQ(drawn, engine::Random::NextU32());
}

TEST(QuestScene, TheScoreCountsOnlyForItsDayWhileTheStreakShowsAsStored) {
  struct Case {
    int scoreDay;
    std::string expected;
  };
  // The stored score is 120 with a streak of 4. Stored for day 124 it is shown; stored for day 123
  // or day 94 it reads 0, while the streak stays 4 in all three cases.
  for (const Case& c : {Case{kDay, "Best score today: 120\nDay streak: 4"},
                        Case{kDay - 1, "Best score today: 0\nDay streak: 4"},
                        Case{kDay - 30, "Best score today: 0\nDay streak: 4"}}) {
    MenuFixture menu;
    menu.save().settings.highScore = HiScore{c.scoreDay, 120, 4};
    OpenAt(menu, {2025, 3, 1, 8, 0, 0});
    EXPECT_EQ(menu.TextOf("Canvas/Screen/Score/Text"), c.expected) << c.scoreDay;
  }
}

TEST(QuestScene, OnlyTodaysUnfinishedQuestCanBeContinuedWhereItWasLeft) {
  struct Case {
    int zone, seed;
    std::vector<std::string> shop;
    bool allowed;
    const char* scene;
  };
  // Continuing needs today's seed and a zone other than -1. The saved shop cards then choose the
  // scene: none leads to the news, a list of them leads back into the shop.
  const std::vector<Case> cases = {
      {1, kDay, {}, true, "NewsScene"},
      {1, kDay, {"Knife", "Pistol:SOLD"}, true, "ShopScene"},
      {1, kDay - 1, {}, false, "QuestScene"},
      {-1, kDay, {}, false, "QuestScene"},
  };
  for (const auto& c : cases) {
    MenuFixture menu;
    // The quest is put into the save before the screen opens, so the Continue button is judged on
    // these values.
    menu.save().questData.zone = c.zone;
    menu.save().questData.seed = c.seed;
    menu.save().questData.shopCards = c.shop;
    OpenAt(menu, {2025, 3, 1, 8, 0, 0});
    auto& screen = menu.Get<QuestScreen>("Canvas/Screen");
    EXPECT_EQ(Display::IsInteractable(screen.continueButton), c.allowed) << c.zone << " " << c.seed;
    // The click's result is not checked, because in the refused cases it may hit nothing; the
    // scene and the mode afterwards tell whether it took effect.
    menu.Click("Canvas/Screen/Continue");
    EXPECT_EQ(menu.SceneNow(), c.scene) << c.zone << " " << c.seed;
    EXPECT_EQ(menu.save().settings.mode, c.allowed ? "quest" : "standard");
  }
}

TEST(QuestScene, NewGameReplacesAnyEarlierQuestWithTheDaysReproducibleRun) {
  // Leaves a quest from day 123 and a standard run in the save, then starts today's quest. It
  // returns the crew and challenge the screen showed, to be compared with the run that was
  // created.
  auto start = [](MenuFixture& menu, bool lookAtInfo) {
    menu.save().questData.zone = 2;
    menu.save().questData.seed = kDay - 1;
    menu.save().standardData.zone = 1;
    menu.save().standardData.crew.emplace_back("KONO");
    datatest::CompleteRun(menu.save().questData);
    datatest::CompleteRun(menu.save().standardData);
    const Quest quest = OpenAt(menu, {2025, 3, 1, 8, 0, 0});
    if (lookAtInfo) {
      // Whatever the player clicks first, the run follows from the day alone.
      EXPECT_TRUE(menu.Click("Canvas/Screen/Info"));
      EXPECT_TRUE(menu.Shown("Canvas/Info"));
      EXPECT_FALSE(menu.Click("Canvas/Screen/NewGame")) << "the pop-up takes the clicks";
      EXPECT_TRUE(menu.Click("Canvas/Info/Popup/Close"));
      EXPECT_FALSE(menu.Shown("Canvas/Info"));
    }
    EXPECT_FALSE(Display::IsInteractable(menu.Get<QuestScreen>("Canvas/Screen").continueButton))
        << "yesterday's quest cannot go on";
    EXPECT_TRUE(menu.Click("Canvas/Screen/NewGame"));
    return quest;
  };
  MenuFixture menu;
  const Quest quest = start(menu, false);
  // A reference into this fixture's save, so menu has to outlive the comparison with the second
  // fixture at the end.
  const PersitentData& run = menu.save().questData;
  EXPECT_EQ(menu.save().settings.mode, "quest");
  EXPECT_EQ(run.seed, kDay);
  EXPECT_EQ(run.zone, 0);
  EXPECT_EQ(run.challenge, quest.challenge);
  EXPECT_EQ(run.difficulty, *DifficultySettings::Quest(quest.challenge));
  // The run has one member more than the screen draws. Only the first three are compared by name,
  // in the order shown.
  ASSERT_EQ(run.crew.size(), 4u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(run.crew[i].crewName, quest.crew[i]);
  EXPECT_EQ(menu.save().standardData.zone, 1) << "the standard run is untouched";
  // Reads the save back, so the checks below cover what was stored as well as the state in memory.
  auto saved = menu.Saved();
  ASSERT_TRUE(saved && saved->questData && saved->settings);
  EXPECT_EQ(*saved->questData, run);
  EXPECT_EQ(saved->settings->mode, "quest");
  EXPECT_EQ(menu.SceneNow(), "NewsScene");

  // The second run takes the detour through the info pop-up. Comparing the whole run shows that
  // neither those clicks nor a new fixture change what the day produces.
  MenuFixture other;
  start(other, true);
  EXPECT_EQ(other.save().questData, run) << "the same day gives the same run";
}

}  // namespace

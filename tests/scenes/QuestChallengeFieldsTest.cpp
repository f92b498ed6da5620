// Each of the quest's ten challenges, started from the quest screen on a day that draws it, saves a
// run whose rules are the quest preset plus that challenge's one field.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "UI/QuestScreen.h"
#include "support/MenuFixture.h"

namespace {

// Starts from default-constructed rules, sets the three values every quest shares, and runs the
// callback last so that it changes its one field on top of them.
DifficultySettings QuestWith(const std::function<void(DifficultySettings&)>& challenge) {
  DifficultySettings rules;
  rules.level = 1;
  rules.healthMultiplier = 1;
  rules.damageMultiplier = 0;
  challenge(rules);
  return rules;
}

TEST(QuestChallengeFields, EveryChallengeSetsItsOwnFieldOnTheQuestPreset) {
  // The keys are the full strings the screen keeps in its challenge field, so each colour ban is
  // an entry of its own: disableColor runs from 1 for red to 4 for yellow.
  const std::map<std::string, DifficultySettings> expected = {
      {"NO_CLASS_RESTRICTION", QuestWith([](DifficultySettings& d) { d.noShopRestrictions = 1; })},
      {"NO_LOOT_CARDS", QuestWith([](DifficultySettings& d) { d.disableLoot = 1; })},
      {"PERMA_DEATH", QuestWith([](DifficultySettings& d) { d.noRevives = 1; })},
      {"NO_CARD_REMOVAL", QuestWith([](DifficultySettings& d) { d.noCardRemoval = 1; })},
      {"NO_BOSS_IMPLANTS", QuestWith([](DifficultySettings& d) { d.noBossImplants = 1; })},
      {"DRAW_CARD_RANDOM", QuestWith([](DifficultySettings& d) { d.drawCardIsRandom = 1; })},
      {"NO_COLOR_CARDS:RED", QuestWith([](DifficultySettings& d) { d.disableColor = 1; })},
      {"NO_COLOR_CARDS:GREEN", QuestWith([](DifficultySettings& d) { d.disableColor = 2; })},
      {"NO_COLOR_CARDS:BLUE", QuestWith([](DifficultySettings& d) { d.disableColor = 3; })},
      {"NO_COLOR_CARDS:YELLOW", QuestWith([](DifficultySettings& d) { d.disableColor = 4; })},
  };
  // The value is 100 * month + day, so 7 April is stored as 407; the checks use only the keys and
  // their number.
  std::map<std::string, int> startedOn;
  // Day after day until every challenge has come up once.
  for (int month = 3; month <= 8 && startedOn.size() < expected.size(); ++month) {
    // Stopping at day 30 keeps the date valid in each month from March to August, which gives at
    // most 180 days to search.
    for (int day = 1; day <= 30 && startedOn.size() < expected.size(); ++day) {
      // A new fixture for each day keeps a quest started on an earlier day out of this one's save.
      MenuFixture menu;
      menu.clock() = {2025, month, day, 9, 0, 0};
      menu.Open("QuestScene");
      const std::string challenge = menu.Get<QuestScreen>("Canvas/Screen").challenge;
      // A challenge that was already started is passed over before the click, so each one is
      // started and checked once.
      if (startedOn.count(challenge)) continue;
      const auto wanted = expected.find(challenge);
      // This has to stop the test on an unlisted name, because wanted is dereferenced below.
      ASSERT_NE(wanted, expected.end()) << "unknown challenge " << challenge;
      startedOn[challenge] = 100 * month + day;
      ASSERT_TRUE(menu.Click("Canvas/Screen/NewGame")) << challenge;
      const auto saved = menu.Saved();
      ASSERT_TRUE(saved && saved->questData) << challenge;
      EXPECT_EQ(saved->questData->challenge, challenge);
      EXPECT_EQ(saved->questData->difficulty, wanted->second) << challenge;
    }
  }
  // The loops also end when the days run out, so a challenge that never came up shows only here.
  EXPECT_EQ(startedOn.size(), expected.size());
}

}  // namespace

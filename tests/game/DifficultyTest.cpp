/*
 * Pins the numbers behind difficulty: the four presets, the quest challenges and the balance
 * tables. A preset is looked up by key and by level, and both ways must give the same settings as
 * a row written out here. Quest settings are built from a challenge key and must switch on a
 * single flag on top of a fixed base. Unknown keys and levels must give an empty result instead of
 * a default.
 */
#include <gtest/gtest.h>

#include "Data/DifficultySettings.h"
#include "Data/Values.h"

namespace {

TEST(DifficultySettings, Presets) {
  struct Row {
    const char* key;
    int health, damage, upgrades, extraBoss, expenses;
  };
  const Row rows[] = {{"NORMAL", 0, 0, 0, 0, 0},
                      {"HARD", 1, 1, 0, 0, 0},
                      {"EXPERT", 1, 1, 1, 1, 0},
                      {"NIGHTMARE", 2, 2, 1, 1, 1}};
  // The row index is the level, so the rows must stay in level order.
  for (int level = 0; level < 4; ++level) {
    const Row& r = rows[level];
    auto d = DifficultySettings::Preset(r.key);
    ASSERT_TRUE(d) << r.key;
    EXPECT_EQ(*d, *DifficultySettings::Preset(level));
    EXPECT_EQ(DifficultySettings::LevelKey(level), r.key);
    // The expected value starts from a default object, so a preset that also set a field not
    // listed in Row would fail the comparison.
    DifficultySettings expected;
    expected.level = level, expected.healthMultiplier = r.health, expected.damageMultiplier = r.damage;
    expected.upgradesOn = r.upgrades, expected.extraBoss = r.extraBoss, expected.expensesOn = r.expenses;
    EXPECT_EQ(*d, expected) << r.key;
  }
  EXPECT_FALSE(DifficultySettings::Preset("EASY"));
  EXPECT_FALSE(DifficultySettings::Preset(4));
}

TEST(DifficultySettings, QuestRunsCarryExactlyOneChallenge) {
  for (const char* key : DifficultySettings::challengeKeys) {
    auto d = DifficultySettings::Quest(key);
    ASSERT_TRUE(d) << key;
    EXPECT_EQ(std::make_tuple(d->level, d->healthMultiplier, d->damageMultiplier), std::make_tuple(1, 1, 0));
    // Each flag adds 1 when set; disableColor holds a colour number, hence the comparison with 0
    // before it is added.
    const int flags = d->disableLoot + d->noRevives + d->noShopRestrictions + d->noCardRemoval +
                      d->noBossImplants + (d->disableColor != 0) + d->drawCardIsRandom + d->upgradesOn +
                      d->expensesOn + d->extraBoss;
    EXPECT_EQ(flags, 1) << key;
  }
  // The part after the colon names the colour, BLUE giving 3; an unknown colour makes the whole
  // key invalid.
  EXPECT_EQ(DifficultySettings::Quest("NO_COLOR_CARDS:BLUE")->disableColor, 3);
  EXPECT_FALSE(DifficultySettings::Quest("NO_COLOR_CARDS:PINK"));
}

TEST(Values, TablesGiveTheDesignedNumbers) {
  // A MAX enemy in the fourth sector on NIGHTMARE; a HIGH one in the third on HARD.
  EXPECT_EQ(Values::baseHealthValues[3] + Values::healthMultipliers[2][3], 56);
  // The first index of healthMultipliers is the difficulty's multiplier and the second the sector
  // counted from 0, so HARD in the third sector reads [1][2].
  EXPECT_EQ(Values::baseHealthValues[2] + Values::healthMultipliers[1][2], 34);
  // The rows differ in length, so a reader of attackValues must bound its index by the row's own
  // size.
  const std::size_t lengths[] = {5, 5, 4, 4};
  for (std::size_t row = 0; row < 4; ++row) EXPECT_EQ(Values::attackValues[row].size(), lengths[row]);
  EXPECT_EQ(Values::levelThresholds[1] - 59, 1);
}

}  // namespace

/*
 * Checks the quest day number computed from a local date and time, before and after day zero and
 * across years.
 */
#include <gtest/gtest.h>

#include "UI/QuestScreen.h"

namespace {

TEST(QuestDay, CountsWholeDaysFromTheTwentyEighthOfOctober2024TruncatedTowardZero) {
  struct Case {
    engine::LocalDateTime time;
    int day;
  };
  // Rounding goes toward zero: one second past midnight on 27 October is still 0, and noon on the
  // 26th, 1.5 days before, gives -1.
  const Case cases[] = {
      {{2024, 10, 28, 0, 0, 0}, 0},   {{2024, 10, 28, 23, 59, 59}, 0}, {{2024, 10, 29, 0, 0, 0}, 1},
      {{2024, 10, 29, 18, 0, 0}, 1},  {{2024, 10, 27, 0, 0, 1}, 0},    {{2024, 10, 27, 0, 0, 0}, -1},
      {{2024, 10, 26, 12, 0, 0}, -1}, {{2024, 11, 1, 9, 0, 0}, 4},     {{2025, 3, 1, 8, 0, 0}, 124},
      {{2025, 10, 28, 0, 0, 0}, 365}, {{2028, 3, 1, 0, 0, 0}, 1220},   {{2023, 10, 28, 0, 0, 0}, -366},
  };
  for (const auto& c : cases)
    EXPECT_EQ(QuestScreen::GetDay(c.time), c.day)
        << c.time.year << "-" << c.time.month << "-" << c.time.day << " " << c.time.hour;
}

}  // namespace

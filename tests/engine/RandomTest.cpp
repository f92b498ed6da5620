/*
 * Reseeding must replay the same sixteen draws, each from 3 to 8 as the upper bound is exclusive;
 * empty or reversed ranges return the first argument.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace {

TEST(Random, SeededSequenceRepeatsAndStaysInRange) {
  engine::Random::Seed(42);
  int first[16];
  for (int& v : first) v = engine::Random::Range(3, 9);
  engine::Random::Seed(42);
  for (int v : first) {
    EXPECT_EQ(v, engine::Random::Range(3, 9));
    EXPECT_GE(v, 3);
    EXPECT_LT(v, 9);
  }
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
  EXPECT_EQ(engine::Random::Range(5, 2), 5);
}

}  // namespace

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "support/SavedRunFuzzTarget.h"

namespace {

// The edited-save fuzzer's own checks over a fixed set of inputs, so that loading and playing
// edited saves runs under the sanitizers where clang's libFuzzer is not at hand.
TEST(SavedRunFuzz, EditedSavesLoadOrAreRefusedAndPlayWithoutFaults) {
  datatest::SavedRunFuzz fuzz(VEX_SOURCE_RESOURCES, VEX_FUZZ_SEEDS);
  engine::Random::Seed(4321);
  std::vector<uint8_t> input;
  for (int round = 0; round < 300; ++round) {
    input.resize(static_cast<std::size_t>(engine::Random::Range(1, 64)));
    for (auto& byte : input) byte = static_cast<uint8_t>(engine::Random::Range(0, 256));
    fuzz.Run(input.data(), input.size());
    engine::Random::Seed(4321 + round);
  }
  // Both ways are taken often: the edits reach the scenes, not only the decoder's refusals.
  EXPECT_GT(fuzz.played, 30);
  EXPECT_GT(fuzz.refused, 30);
}

}  // namespace

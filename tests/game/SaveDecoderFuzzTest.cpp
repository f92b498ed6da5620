#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Data/StoredData.h"
#include "Utils/SaveSystem.h"
#include "engine/core/Random.h"
#include "support/SaveDecoderFuzzTarget.h"

namespace {

// The fuzz target's own checks, over a fixed set of mutations of the seed corpus, so the decoder
// is exercised under the sanitizers even where clang's libFuzzer is not at hand.
TEST(SaveDecoderFuzz, MutatedInputs) {
  std::vector<std::string> seeds;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VEX_TEST_FIXTURES) /
                                                               ".." / ".." / "fuzz" / "seeds")) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    seeds.push_back(text.str());
  }
  ASSERT_GE(seeds.size(), 3u);
  const SaveSystem codec("", VEXLANE_SAVE_KEY);
  // Mutations that reach the JSON reader need a valid cipher around them: add the plain texts
  // enciphered.
  for (std::size_t i = 0, n = seeds.size(); i < n; ++i)
    if (seeds[i].front() == '{') seeds.push_back(codec.EncryptString(seeds[i]));

  const char pieces[][8] = {"{",    "}",  "[",     "]",       "\"",   ",", ":",
                            "null", "-1", "1e999", "\\u0000", "\xC3", "=", "A"};
  engine::Random::Seed(1234);
  for (int round = 0; round < 4000; ++round) {
    std::string input =
        seeds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(seeds.size())))];
    const int edits = engine::Random::Range(1, 4);
    for (int e = 0; e < edits && !input.empty(); ++e) {
      const std::size_t at =
          static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(input.size())));
      switch (engine::Random::Range(0, 4)) {
        case 0:
          input[at] = static_cast<char>(input[at] ^ (1 << engine::Random::Range(0, 8)));
          break;
        case 1:
          input.erase(at, static_cast<std::size_t>(engine::Random::Range(1, 16)));
          break;
        case 2:
          input.insert(at, pieces[engine::Random::Range(0, static_cast<int>(std::size(pieces)))]);
          break;
        default:
          input.resize(at);
          break;
      }
    }
    datatest::FuzzSaveDecoder(reinterpret_cast<const uint8_t*>(input.data()), input.size());
  }
  // Deep nesting must neither overflow the stack nor be taken for a save.
  std::string deep = "{\"settings\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  std::string error;
  EXPECT_FALSE(StoredData::FromText(deep, error));
}

}  // namespace

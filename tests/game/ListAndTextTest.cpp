/*
 * Checks the list helpers and the text helpers against results written out by hand. The shuffle
 * check rests on one shared random generator: seeding it twice with the same number gives the same
 * draws, so a second pass can rebuild the order. The text checks pass a locale to each call,
 * except one that takes it from the live LanguageManager. Tables of cases carry the input beside
 * the expected output.
 */
#include <gtest/gtest.h>

#include "Data/SaveData.h"
#include "Language/LanguageManager.h"
#include "Utils/IListExtensions.h"
#include "Utils/IStringExtensions.h"
#include "Utils/Utils.h"
#include "engine/core/Random.h"

namespace {

using V = std::vector<std::string>;

TEST(IListExtensions, ShuffleDrawsOncePerStepInOrder) {
  for (uint32_t seed = 0; seed < 20; ++seed) {
    V list = {"A", "B", "C", "D"};
    engine::Random::Seed(seed);
    IListExtensions::Shuffle(list);
    // The same permutation by hand: index i swaps with a draw from [i, n).
    engine::Random::Seed(seed);
    V expected = {"A", "B", "C", "D"};
    // The last index is left out because a draw from [3, 4) has one possible result; four cards
    // therefore take three draws.
    for (int i = 0; i < 3; ++i)
      std::swap(expected[static_cast<std::size_t>(i)],
                expected[static_cast<std::size_t>(engine::Random::Range(i, 4))]);
    EXPECT_EQ(list, expected);
    const int next = engine::Random::Range(0, 1000);
    engine::Random::Seed(seed);
    for (int i = 0; i < 3; ++i) engine::Random::Range(i, 4);
    EXPECT_EQ(engine::Random::Range(0, 1000), next) << "exactly three draws";
  }
  V one = {"A"}, none;
  // If either short list took a draw, the number drawn afterwards would be the second after seed 9
  // and not the first.
  engine::Random::Seed(9);
  IListExtensions::Shuffle(one);
  IListExtensions::Shuffle(none);
  const int after = engine::Random::Range(0, 1000);
  engine::Random::Seed(9);
  EXPECT_EQ(engine::Random::Range(0, 1000), after) << "short lists draw nothing";
}

TEST(IListExtensions, Moves) {
  const V start = {"A", "B", "C", "D"};
  struct Case {
    std::function<void(V&)> move;
    V expected;
  };
  // The target index counts after the item is taken out: moving 0 to 2 lifts A, leaves B C D, and
  // puts A back at 2, giving B C A D. A source index past the end, such as 7, leaves the list
  // alone.
  const Case cases[] = {
      {[](V& v) { IListExtensions::MoveToTop(v, 2); }, {"C", "A", "B", "D"}},
      {[](V& v) { IListExtensions::MoveToBottom(v, 1); }, {"A", "C", "D", "B"}},
      {[](V& v) { IListExtensions::Move(v, 0, 2); }, {"B", "C", "A", "D"}},
      {[](V& v) { IListExtensions::Move(v, 3, 0); }, {"D", "A", "B", "C"}},
      {[](V& v) { IListExtensions::Move(v, 7, 0); }, {"A", "B", "C", "D"}},
  };
  for (const auto& c : cases) {
    V list = start;
    c.move(list);
    EXPECT_EQ(list, c.expected);
  }
}

TEST(IListExtensions, FindMaxKeepsTheEarliestOfEqualScores) {
  std::vector<int> scores = {3, 5, 5};
  std::vector<std::size_t> index = {0, 1, 2};
  EXPECT_EQ(IListExtensions::FindMax(index, [&](std::size_t i) { return scores[i]; }), 1u);
  // Equal values cannot show which element was chosen, so the addresses are compared.
  std::vector<int> zeros = {0, 0};
  EXPECT_EQ(&IListExtensions::FindMax(zeros, [](int v) { return v; }), &zeros[0]);
  std::vector<int> empty;
  EXPECT_THROW(IListExtensions::FindMax(empty, [](int v) { return v; }), std::out_of_range);
}

// Each language's own casing: letters beyond ASCII change case, "ß" has no single capital, and
// scripts without case pass through whole.
TEST(TextHelpers, CasingFollowsTheLanguage) {
  struct Case {
    const char* locale;
    const char* in;
    const char* title;
  };
  // "ßa" becomes "Ssa" since ß turns into two letters and only the first stays a capital. The
  // digraph ǆ has a title form, ǅ, apart from its full capital.
  const Case cases[] = {
      {"de", "ÜBER straße", "Über Straße"}, {"de", "ßa", "Ssa"},
      {"pr", "ÓRBITA ação", "Órbita Ação"}, {"es", "ÑANDÚ ÁGIL", "Ñandú Ágil"},
      {"cn", "火焰 风暴", "火焰 风暴"},     {"jp", "ほのお ストーム", "ほのお ストーム"},
      {"en", "ǆUNGLA", "ǅungla"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IStringExtensions::TitleCase(c.in, c.locale), c.title) << c.locale << " " << c.in;
  EXPECT_EQ(Utils::Capitalize("ÉCLAIR", "es"), "Éclair");
}

TEST(TextHelpers, CasingUsesTheCurrentLanguage) {
  SaveData save;
  // The locale must be set before the manager is built from this save.
  save.settings.locale = "de";
  LanguageManager language(save, {",en,de\nA,a,a\n"});
  ASSERT_EQ(LanguageManager::instance, &language);
  EXPECT_EQ(LanguageManager::CurrentLocale(), "de");
  EXPECT_EQ(Utils::Capitalize("ÄPFEL", LanguageManager::CurrentLocale()), "Äpfel");
}

TEST(TextHelpers, CasingAndTags) {
  const std::pair<const char*, const char*> titles[] = {{"SHARPSHOOTER", "Sharpshooter"},
                                                        {"big  bad wolf", "Big  Bad Wolf"},
                                                        {" lead", " Lead"},
                                                        {"", ""},
                                                        {"éCLAIR x", "Éclair X"}};
  for (auto [in, out] : titles) EXPECT_EQ(IStringExtensions::TitleCase(in, "en"), out) << in;
  EXPECT_EQ(Utils::Capitalize("hELLO wORLD", "en"), "Hello world");
  EXPECT_EQ(Utils::Capitalize("", "en"), "");
  // A tag runs from a "<" to the next ">" with something between: "<<x>>" loses "<<x>" and keeps
  // the last ">".
  const std::pair<const char*, const char*> tags[] = {{"<color=#e40058>Burn</color>", "Burn"},
                                                      {"a <b>bold</b> <i>move", "a bold move"},
                                                      {"1 < 2 > 0", "1  0"},
                                                      {"<>kept", "<>kept"},
                                                      {"open <tag", "open <tag"},
                                                      {"<<x>>", ">"}};
  for (auto [in, out] : tags) EXPECT_EQ(Utils::StripTags(in), out) << in;
}

}  // namespace

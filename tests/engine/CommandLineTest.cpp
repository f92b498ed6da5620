/*
 * Feeds argument lists to CommandLine::Parse and checks the fields it fills or the error it
 * leaves. The first test covers the accepted forms, a replay with its pace, and the defaults; the
 * second goes through a table of refused lists, then --help. Parse returns false for a bad list,
 * and GetError then holds a reason. The lists start at the first option, with no program name in
 * front.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/CommandLine.h"

namespace {

using engine::CommandLine;

// Gives a braced list at the call a real vector, which lives until Parse has returned.
bool Parse(CommandLine& line, std::vector<const char*> args) {
  return line.Parse(args);
}

TEST(CommandLine, ReadsEveryOption) {
  CommandLine line;
  // Mixes the two spellings of a value, "--name value" and "--name=value", which must give the
  // same result. The seed is the largest that fits 32 bits.
  ASSERT_TRUE(Parse(line, {"--headless",
                           "--real-clock",
                           "--screenshot",
                           "out.png",
                           "--after=2.5",
                           "--scene",
                           "ShopScene",
                           "--seed",
                           "4294967295",
                           "--data-dir",
                           "/tmp/v",
                           "--crt",
                           "on",
                           "--quit-after",
                           "3",
                           "--new-run",
                           "HARD",
                           "--click",
                           "Canvas/Open",
                           "--click=Canvas/Close",
                           "--resources",
                           "/mods/neon",
                           "--layout",
                           "phone",
                           "--profile",
                           "--orientation",
                           "landscape",
                           "--monkey",
                           "60"}))
      << line.GetError();
  EXPECT_TRUE(line.headless);
  EXPECT_TRUE(line.realClock);
  EXPECT_EQ(line.screenshot, "out.png");
  EXPECT_DOUBLE_EQ(line.after, 2.5);
  EXPECT_EQ(line.scene, "ShopScene");
  EXPECT_EQ(line.seed, 4294967295u);
  EXPECT_EQ(line.dataDir, "/tmp/v");
  // An optional, so this holds only if the option was given and is on; left out, it has no value,
  // as the defaults below show.
  EXPECT_EQ(line.crt, true);
  EXPECT_EQ(line.quitAfter, 3.0);
  EXPECT_EQ(line.newRun, "HARD");
  // A repeated --click adds to the list in the order given rather than replacing the one before.
  EXPECT_EQ(line.clicks, (std::vector<std::string>{"Canvas/Open", "Canvas/Close"}));
  EXPECT_EQ(line.resources, "/mods/neon");
  EXPECT_EQ(line.layout, "phone");
  EXPECT_EQ(line.orientation, "landscape");
  EXPECT_TRUE(line.profile);
  EXPECT_EQ(line.monkey, 60.0);

  CommandLine replay;
  ASSERT_TRUE(Parse(replay, {"--replay", "runs.jsonl", "--speed=2.5", "--headless"})) << replay.GetError();
  EXPECT_EQ(replay.replay, "runs.jsonl");
  EXPECT_EQ(replay.speed, 2.5);

  CommandLine defaults;
  ASSERT_TRUE(Parse(defaults, {}));
  EXPECT_DOUBLE_EQ(defaults.after, 1.0);
  EXPECT_FALSE(defaults.seed.has_value());
  EXPECT_FALSE(defaults.crt.has_value());
  EXPECT_EQ(defaults.layout, "auto");
  EXPECT_EQ(defaults.orientation, "auto");
}

TEST(CommandLine, RejectsWhatItCannotRead) {
  // Each list should fail for one reason, so the rest of it is kept valid: the "a while" case has
  // --headless, which leaves only the value at fault, and the replay with --monkey has it too,
  // which leaves only the clash. Seed 4294967296 is one past the largest accepted above. No list
  // may be empty, because the messages below read args[0].
  const std::vector<std::vector<const char*>> bad = {
      {"--frobnicate"},
      {"-x"},
      {"--seed"},
      {"--seed", "-1"},
      {"--seed", "4294967296"},
      {"--seed", "12a"},
      {"--after", "soon"},
      {"--after", "-1"},
      {"--after", "inf"},
      {"--crt", "yes"},
      {"--layout", "tablet"},
      {"--layout"},
      {"--orientation", "sideways"},
      {"--headless=1"},
      {"--screenshot", ""},
      {"--data-dir="},
      {"--resources"},
      {"--resources="},
      {"--new-run"},
      {"--click="},
      {"--monkey", "60"},  // random input only headless, never at a player's window
      {"--headless", "--monkey", "a while"},
      {"--replay="},
      {"--replay", "runs.jsonl", "--speed", "0"},
      {"--replay", "runs.jsonl", "--speed", "11"},
      {"--speed", "2"},  // a pace of a replay only
      {"--replay", "runs.jsonl", "--new-run", "HARD"},
      {"--headless", "--replay", "runs.jsonl", "--monkey", "60"},
      {"--replay", "runs.jsonl", "--layout", "phone"},  // the recorded clicks are the desktop's
      {"extra"},
  };
  for (const auto& args : bad) {
    // A new object for each list, so an error left by one case can't pass for the next one's.
    CommandLine line;
    EXPECT_FALSE(Parse(line, args)) << args[0];
    EXPECT_FALSE(line.GetError().empty()) << args[0];
  }
  CommandLine help;
  ASSERT_TRUE(Parse(help, {"--help"}));
  EXPECT_TRUE(help.help);
}

}  // namespace

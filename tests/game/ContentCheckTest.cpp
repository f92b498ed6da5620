/*
 * Starts the game's services on a resource folder and checks that faults in the content are found
 * during Load. Load still succeeds with faults present: the broken records are left out and each
 * fault is both logged and kept in GetContentProblems. Two tests write a damaged folder and read
 * the captured log, and the last one loads the shipping content and expects an empty list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Scenes/GameServices.h"
#include "Utils/CollectionManager.h"
#include "engine/core/World.h"
#include "support/DataFixtures.h"

namespace {

using datatest::LogCapture;
using datatest::TempDir;

// Counts the lines instead of asking whether one exists, because a fault logged twice is also a
// failure.
std::size_t LinesWith(const LogCapture& log, const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(log.Lines().begin(), log.Lines().end(),
                    [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

// A mod folder with one fault of each kind the game reads at start.
void WriteDamagedResources(const TempDir& dir) {
  // The one sound card in the folder, and so the one core card left after loading.
  dir.Write("Data/Cards/Good.json",
            R"({"kind": "CardData", "cardType": "STANDARD", "purchasable": "ALWAYS"})");
  dir.Write(
      "Data/Cards/Odd.json",
      R"({"kind": "CardData", "cardType": "STANDARD", "purchasable": "ALWAYS", "effects": [{"class": "Sparkle"}]})");
  dir.Write("Data/Cards/Cheap.json", R"({"kind": "CardData", "cardType": "STANDARD", "cost": -1000000})");
  dir.Write("Language/Texts.csv",
            ",en,de\n"
            "Good,Good,Gut\n"
            "Odd,\"Odd,Seltsam\n"
            "Cheap,Cheap, really,Billig\n");
  dir.Write("PlayerControls.json", "this is not { JSON");
}

TEST(ContentCheck, TheGameChecksAllContentAtStartAndLogsEachFaultOnceWithItsFileAndField) {
  TempDir dir;
  WriteDamagedResources(dir);
  engine::World world;
  // Must exist before Load, because the faults are logged during that call.
  LogCapture log;
  auto& services = world.GetService<GameServices>();
  ASSERT_TRUE(services.Load(dir.Path()));
  const std::pair<std::string, std::string> faults[] = {
      {"Odd.json: effects[0].class: ", "unknown effect class \"Sparkle\""},
      {"Cheap.json: cost: ", "-1000000 is outside 0 to 99"},
      {"Texts.csv: line 3: ", "a quote opened on this line is never closed"},
      {"Texts.csv: line 4: ", "the key Cheap has 3 texts for 2 languages"},
      {"PlayerControls.json: ", "not valid JSON"},
  };
  for (const auto& [where, what] : faults) {
    EXPECT_EQ(LinesWith(log, where + what), 1u) << where << what;
    EXPECT_TRUE(std::any_of(services.GetContentProblems().begin(), services.GetContentProblems().end(),
                            [&](const engine::ContentProblem& problem) {
                              return problem.ToString().find(where + what) != std::string::npos;
                            }))
        << where << what;
  }
  // With each listed fault found above, an equal count means that nothing else was reported.
  EXPECT_EQ(services.GetContentProblems().size(), std::size(faults));

  // The shop's lookups later use what was built at start: nothing is read or logged again.
  const std::size_t linesAtStart = log.Lines().size();
  CollectionManager& catalog = *CollectionManager::instance;
  // A card with an unknown effect class is dropped as a whole, not loaded without the effect.
  EXPECT_EQ(catalog.GetCardData("Odd"), nullptr);
  EXPECT_NE(catalog.GetCardData("Good"), nullptr);
  EXPECT_EQ(catalog.GetCoreCards().size(), 1u);
  EXPECT_EQ(log.Lines().size(), linesAtStart);
}

TEST(ContentCheck, AnInputActionsFileWithoutAnActionTheScreensBindIsAFault) {
  // Starts from the real controls file so that the removed action is the only thing wrong with it.
  std::ifstream in(std::filesystem::path(VEX_SOURCE_RESOURCES) / "PlayerControls.json");
  nlohmann::json controls = nlohmann::json::parse(in);
  for (auto& map : controls["maps"]) {
    // Removes the entries whose given field is "Read". Actions carry that name under "name" and
    // bindings under "action", and both go, so no binding is left pointing to a missing action.
    auto drop = [](nlohmann::json& list, const char* field) {
      list.erase(
          std::remove_if(list.begin(), list.end(), [&](const auto& entry) { return entry[field] == "Read"; }),
          list.end());
    };
    drop(map["actions"], "name");
    drop(map["bindings"], "action");
  }
  TempDir dir;
  WriteDamagedResources(dir);
  // Has to follow WriteDamagedResources, which writes an unreadable file under the same name.
  dir.Write("PlayerControls.json", controls.dump());
  engine::World world;
  LogCapture log;
  auto& services = world.GetService<GameServices>();
  ASSERT_TRUE(services.Load(dir.Path()));
  EXPECT_EQ(LinesWith(log, "PlayerControls.json: PlayerControls has no action UI/Read"), 1u);
  EXPECT_EQ(LinesWith(log, "PlayerControls.json: "), 1u);  // nothing else is wrong with it
}

TEST(ContentCheck, TheShippingContentStartsWithoutAProblem) {
  engine::World world;
  auto& services = world.GetService<GameServices>();
  ASSERT_TRUE(services.Load(VEX_TEST_RESOURCES));
  // Reports each problem as a failure of its own, so one run shows the full list.
  for (const auto& problem : services.GetContentProblems()) ADD_FAILURE() << problem.ToString();
}

}  // namespace

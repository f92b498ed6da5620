// battle record / battle replay: seeded battles played by the benchmark's policy, written as one JSON
// record a line, and played again to tell whether the battle's code still does what it did.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "Cards/Effects/StandardEffects.h"
#include "ToolCommands.h"
#include "ToolOptions.h"
#include "Utils/CollectionManager.h"
#include "bot/BattlePolicy.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopPlatform.h"

namespace {

constexpr const char* kDifficulties[] = {"NORMAL", "HARD", "EXPERT", "NIGHTMARE"};

int Fail(const std::string& message) {
  std::fprintf(stderr, "vexlane-tool battle: %s\n", message.c_str());
  return 1;
}

// The battles save (a defeat resets the run): they do it in a folder of their own, never the
// player's.
std::filesystem::path UseScratchDataFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vexlane-battle-XXXXXX").string();
  const char* made = mkdtemp(pattern.data());
  const std::filesystem::path folder = made ? made : std::filesystem::temp_directory_path();
  auto platform = std::make_unique<engine::DesktopPlatform>();
  platform->SetDataFolder(folder);
  engine::Platform::Install(std::move(platform));
  return folder;
}

}  // namespace

int RunBattleCommand(int argc, char** argv) {
  // --unseen plays the battles with nobody watching (no scene, no clock) instead of through the
  // battle scene; from the same seed both give the same battle.
  std::vector<char*> rest;
  bool unseen = false;
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && std::string(argv[i]) == "--unseen") {
      unseen = true;
    } else {
      rest.push_back(argv[i]);
    }
  }
  const ToolOptions options = ToolOptions::Parse(static_cast<int>(rest.size()), rest.data(), 1,
                                                 {"seeds", "difficulty", "out", "resources"});
  if (!options.error.empty()) return Fail(options.error);
  const bool record = options.arguments == std::vector<std::string>{"record"};
  const bool replay = options.arguments.size() == 2 && options.arguments[0] == "replay";
  if (!record && !replay)
    return Fail(
        "usage: battle record --seeds A-B [--difficulty NAME|all] [--out FILE] [--resources DIR] [--unseen]\n"
        "       battle replay FILE [--resources DIR] [--unseen]");

  // Quiet: a thousand battles' log lines would bury the result.
  engine::Log::SetSink([](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error)
      std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  });
  const std::filesystem::path scratch = UseScratchDataFolder();
  engine::World world;
  bot::BattlePolicy policy(0.1);
  std::unique_ptr<CollectionManager> catalog;
  if (unseen) catalog = std::make_unique<CollectionManager>(options.Resources(), StandardEffects::Registry());
  // One battle: an unseen one in a world of its own, with the catalog loaded once.
  auto play = [&](const std::string& difficulty, int seed, int zone, int battle) {
    if (!unseen) return policy.PlayBattle(world, difficulty, options.Resources(), seed, zone, battle);
    engine::World fresh;
    return policy.PlayUnseenBattle(fresh, difficulty, seed, zone, battle);
  };
  const auto started = std::chrono::steady_clock::now();
  int battles = 0, differences = 0;

  if (record) {
    long long first = 0, last = 0;
    if (!ToolOptions::ReadRange(options.Get("seeds").value_or(""), 0, 0x7fffffffll, first, last))
      return Fail("--seeds takes A-B, 0 <= A <= B");
    const std::string difficulty = options.Get("difficulty").value_or("all");
    std::ofstream file;
    if (auto out = options.Get("out")) {
      file.open(*out, std::ios::trunc);
      if (!file) return Fail("cannot write " + *out);
    }
    for (long long seed = first; seed <= last; ++seed) {
      // "all" takes the difficulties in turn, so any range of seeds covers every one.
      // The seeds take the four battles of a sector in turn and the first three sectors in turn too,
      // so any long range of seeds covers every kind of battle.
      const std::string name = difficulty == "all" ? kDifficulties[seed % 4] : difficulty;
      const int battle = static_cast<int>(seed / 4 % 4), zone = static_cast<int>(seed / 16 % 3);
      const bot::BattleRecord result = play(name, static_cast<int>(seed), zone, battle);
      const std::string line = result.ToJson().dump();
      if (file.is_open()) {
        file << line << '\n';
      } else {
        std::puts(line.c_str());
      }
      ++battles;
    }
  } else {
    std::ifstream file(options.arguments[1]);
    if (!file) return Fail("cannot read " + options.arguments[1]);
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
      if (line.empty()) continue;
      const std::string where = options.arguments[1] + ":" + std::to_string(number);
      const nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
      const auto expected = bot::BattleRecord::FromJson(json, where);
      if (!expected) return Fail(where + ": not a battle record");
      const bot::BattleRecord result =
          play(expected->difficulty, static_cast<int>(expected->seed), expected->zone, expected->battle);
      ++battles;
      if (!(result == *expected)) {
        ++differences;
        std::printf("%s: recorded %s\n%*s  played   %s\n", where.c_str(), line.c_str(),
                    static_cast<int>(where.size()), "", result.ToJson().dump().c_str());
      }
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::fprintf(stderr, "%d battles in %.1f s (%.0f a second)%s\n", battles, seconds, battles / seconds,
               replay ? (", " + std::to_string(differences) + " differ").c_str() : "");
  return differences == 0 ? 0 : 1;
}

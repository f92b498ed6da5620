// run play: whole seeded runs played by the bot, each checked at every step, with a line a run and
// a summary of how the runs went and how fast.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Data/SaveData.h"
#include "ToolCommands.h"
#include "ToolOptions.h"
#include "bot/BalanceReport.h"
#include "bot/ModelPlayer.h"
#include "bot/RunNotes.h"
#include "bot/ScenePlayer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopPlatform.h"

namespace {

constexpr const char* kUsage =
    "usage: run play --difficulty NAME|all --seeds A-B [--scenes] [--policy reasoned|random] [--jobs N] "
    "[--record FILE] [--out FILE]";

constexpr const char* kDifficulties[] = {"NORMAL", "HARD", "EXPERT", "NIGHTMARE"};

int Fail(const std::string& message) {
  std::fprintf(stderr, "vexlane-tool run play: %s\n", message.c_str());
  return 1;
}

std::filesystem::path MakeFolder(const char* pattern);

// The platform's data folder for the runs: a scratch folder of their own, never the player's.
std::filesystem::path UseScratchData() {
  const std::filesystem::path data = MakeFolder("vexlane-bot-XXXXXX");
  auto platform = std::make_unique<engine::DesktopPlatform>();
  platform->SetDataFolder(data);
  engine::Platform::Install(std::move(platform));
  return data;
}

std::filesystem::path MakeFolder(const char* pattern) {
  // Memory-backed when the machine has it: the runs save at every save point, and a flush to a disk
  // would be most of their time.
  const std::filesystem::path base =
      std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
  std::string path = (base / pattern).string();
  const char* made = mkdtemp(path.data());
  return made ? std::filesystem::path(made) : std::filesystem::path();
}

// The runs played through the scenes, or with no scene at all.
std::unique_ptr<bot::RunPlayer> MakePlayer(bool scenes, engine::World& world,
                                           const std::filesystem::path& resources) {
  if (scenes) return std::make_unique<bot::ScenePlayer>(world, resources);
  return std::make_unique<bot::ModelPlayer>(world, resources);
}

// One worker's share of the runs, played in a world of its own, one line of JSON a run, and the
// run's notes on the same line of a file of their own.
void PlayShare(const std::vector<std::pair<std::string, uint32_t>>& runs, const std::string& policy,
               bool scenes, const std::filesystem::path& resources, const std::filesystem::path& out) {
  const std::filesystem::path data = UseScratchData();
  std::ofstream file(out, std::ios::trunc);
  std::ofstream notesFile(std::filesystem::path(out).replace_extension(".notes"), std::ios::trunc);
  {
    engine::World world;
    const std::unique_ptr<bot::RunPlayer> player = MakePlayer(scenes, world, resources);
    bot::RunNotes notes([&player]() { return &player->Run(); });
    for (const auto& [difficulty, seed] : runs) {
      notes.Clear();
      std::unique_ptr<bot::RunPolicy> made = bot::RunPolicy::Make(policy, seed);
      made->SetNotes(&notes);
      file << player->Play(difficulty, seed, std::move(made)).ToJson().dump() << '\n';
      notesFile << notes.ToJson().dump() << '\n';
      file.flush();
      notesFile.flush();
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
}

}  // namespace

int RunPlayCommand(int argc, char** argv) {
  std::vector<char*> rest;
  bool scenes = false;
  for (int i = 0; i < argc; ++i) {
    if (std::string(argv[i]) == "--scenes") {
      scenes = true;
    } else {
      rest.push_back(argv[i]);
    }
  }
  const ToolOptions options =
      ToolOptions::Parse(static_cast<int>(rest.size()), rest.data(), 1,
                         {"difficulty", "seeds", "jobs", "policy", "resources", "record", "out"});
  if (!options.error.empty()) return Fail(options.error);
  if (!options.arguments.empty() || !options.Get("seeds")) return Fail(kUsage);
  long long first = 0, last = 0;
  // The seeds a player can type on the crew screen's pad.
  if (!ToolOptions::ReadRange(*options.Get("seeds"), 1, 999'999'999ll, first, last))
    return Fail("--seeds takes A-B, 1 <= A <= B <= 999999999 (the seeds the crew screen takes)");
  const std::string difficulty = options.Get("difficulty").value_or("NORMAL");
  if (difficulty != "all" &&
      std::find(std::begin(kDifficulties), std::end(kDifficulties), difficulty) == std::end(kDifficulties))
    return Fail("unknown difficulty \"" + difficulty + "\" (NORMAL, HARD, EXPERT, NIGHTMARE or all)");
  const std::string policy = options.Get("policy").value_or("reasoned");
  if (policy != "reasoned" && policy != "random") return Fail("--policy is reasoned or random");
  int jobs = 1;
  if (auto text = options.Get("jobs")) {
    jobs = std::atoi(text->c_str());
    if (jobs < 1 || jobs > 256) return Fail("--jobs takes a number from 1 to 256");
  }

  // "all" takes the difficulties in turn, so any range of seeds covers every one.
  std::vector<std::vector<std::pair<std::string, uint32_t>>> shares(static_cast<size_t>(jobs));
  for (long long seed = first; seed <= last; ++seed)
    shares[static_cast<size_t>((seed - first) % jobs)].emplace_back(
        difficulty == "all" ? kDifficulties[seed % 4] : difficulty, static_cast<uint32_t>(seed));

  // Quiet: a thousand runs' log lines would bury the result; errors still show.
  engine::Log::SetSink([](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error)
      std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  });
  const std::filesystem::path work = MakeFolder("vexlane-play-XXXXXX");
  const auto started = std::chrono::steady_clock::now();
  // The game keeps one generator and one catalog a process: each worker is a process of its own.
  std::vector<pid_t> workers;
  for (int job = 0; job < jobs; ++job) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
      PlayShare(shares[static_cast<size_t>(job)], policy, scenes, options.Resources(),
                work / ("share-" + std::to_string(job) + ".jsonl"));
      std::fflush(nullptr);
      std::_Exit(0);
    }
    if (pid < 0) return Fail("cannot start a worker");
    workers.push_back(pid);
  }
  bool crashed = false;
  for (pid_t pid : workers) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) crashed = true;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  std::vector<std::pair<bot::RunOutcome, bot::RunNotes>> played;
  for (int job = 0; job < jobs; ++job) {
    std::ifstream file(work / ("share-" + std::to_string(job) + ".jsonl"));
    std::ifstream notesFile(work / ("share-" + std::to_string(job) + ".notes"));
    std::string line, notesLine;
    while (std::getline(file, line)) {
      auto run = bot::RunOutcome::FromJson(nlohmann::json::parse(line, nullptr, false));
      if (!run) return Fail("a worker wrote a line that is not a run: " + line.substr(0, 200));
      std::getline(notesFile, notesLine);
      auto notes = bot::RunNotes::FromJson(nlohmann::json::parse(notesLine, nullptr, false));
      played.emplace_back(*run, notes.value_or(bot::RunNotes{}));
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(work, ignored);
  std::sort(played.begin(), played.end(),
            [](const auto& a, const auto& b) { return a.first.seed < b.first.seed; });
  std::vector<bot::RunOutcome> outcomes;
  for (const auto& run : played) outcomes.push_back(run.first);

  if (auto record = options.Get("record")) {
    // A run is its seed and its decisions; the rest of the line is what the replay must reach.
    std::ofstream file(*record, std::ios::trunc);
    for (const auto& run : outcomes) file << run.ToJson().dump() << '\n';
    if (!file) return Fail("cannot write " + *record);
  }
  if (auto out = options.Get("out")) {
    // What the balance report reads: a run a line, its outcome and what it was made of.
    std::ofstream file(*out, std::ios::trunc);
    for (const auto& [run, notes] : played) {
      nlohmann::ordered_json line = {{"seed", run.seed},
                                     {"difficulty", run.difficulty},
                                     {"policy", run.policy},
                                     {"result", run.result},
                                     {"zone", run.zone},
                                     {"battle", run.battle},
                                     {"battlesWon", run.battlesWon},
                                     {"turns", run.turns}};
      line["classes"] = notes.classes;
      line["waves"] = notes.waves;
      line["picked"] = notes.picked;
      line["passed"] = notes.passed;
      file << line.dump() << '\n';
    }
    if (!file) return Fail("cannot write " + *out);
  }
  int wins = 0, faults = 0, battles = 0;
  for (const auto& run : outcomes) {
    std::puts(run.Line().c_str());
    wins += run.result == "victory";
    faults += run.result == "fault";
    battles += run.battlesWon;
  }
  const double n = static_cast<double>(outcomes.size());
  const bot::Interval interval = bot::WinInterval(wins, static_cast<int>(outcomes.size()));
  std::printf("%zu runs (%s, %s): %d won, win rate %.1f %% (95 %% interval %.1f-%.1f %%), %d faults\n",
              outcomes.size(), difficulty.c_str(), policy.c_str(), wins, 100 * interval.rate,
              100 * interval.low, 100 * interval.high, faults);
  std::printf(
      "mean battles survived %.2f; %.1f s, %.2f runs a second (%.2f a second per worker, %d workers)\n",
      n > 0 ? battles / n : 0.0, seconds, n / seconds, n / seconds / jobs, jobs);
  // Each class by the runs whose crew held it, difficulty by difficulty.
  std::map<std::pair<std::string, std::string>, std::pair<int, int>> byClass;
  for (const auto& [run, notes] : played)
    for (const auto& name : notes.classes) {
      auto& [won, of] = byClass[{run.difficulty, name}];
      won += run.result == "victory";
      ++of;
    }
  for (const auto& [key, count] : byClass)
    std::printf("  %-9s %-13s %5d runs, win rate %5.1f %%\n", key.first.c_str(), key.second.c_str(),
                count.second, 100.0 * count.first / count.second);
  if (crashed || static_cast<long long>(outcomes.size()) != last - first + 1)
    return Fail("a worker stopped before playing its runs");
  return faults == 0 ? 0 : 1;
}

int RunReplayCommand(int argc, char** argv) {
  std::vector<char*> rest;
  bool scenes = false;
  for (int i = 0; i < argc; ++i) {
    if (std::string(argv[i]) == "--scenes")
      scenes = true;
    else
      rest.push_back(argv[i]);
  }
  const ToolOptions options =
      ToolOptions::Parse(static_cast<int>(rest.size()), rest.data(), 1, {"resources"});
  if (!options.error.empty()) return Fail(options.error);
  if (options.arguments.size() != 2 || options.arguments[0] != "replay")
    return Fail("usage: run replay FILE [--scenes]");
  std::ifstream file(options.arguments[1]);
  if (!file) return Fail("cannot read " + options.arguments[1]);
  engine::Log::SetSink([](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error)
      std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  });
  const std::filesystem::path data = UseScratchData();
  int runs = 0, differences = 0;
  {
    engine::World world;
    // A run recorded either way is replayed either way: the same decisions make the same run.
    const std::unique_ptr<bot::RunPlayer> player = MakePlayer(scenes, world, options.Resources());
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
      if (line.empty()) continue;
      const std::string where = options.arguments[1] + ":" + std::to_string(number);
      const auto recorded = bot::RunOutcome::FromJson(nlohmann::json::parse(line, nullptr, false));
      if (!recorded) return Fail(where + ": not a recorded run");
      auto policy = std::make_unique<bot::ReplayPolicy>(recorded->policy, recorded->decisions);
      const bot::RunOutcome again = player->Play(recorded->difficulty, recorded->seed, std::move(policy));
      ++runs;
      if (!again.SameRun(*recorded)) {
        ++differences;
        std::printf("%s: recorded %s\n%*s  replayed %s\n", where.c_str(), recorded->Line().c_str(),
                    static_cast<int>(where.size()), "", again.Line().c_str());
      }
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  std::printf("%d runs replayed %s, %d differ\n", runs, scenes ? "through the scenes" : "with no scene",
              differences);
  return differences == 0 ? 0 : 1;
}

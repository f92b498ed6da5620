// Whole runs through the real scenes headless (and with no scene at all, through the rules alone), one after
// another in one world: the bot types the seed on the crew screen and plays through the battles, rewards,
// shops and bosses to the credits or the defeat, every step checked. Items per second are runs per second on
// one thread; run with
// --benchmark_repetitions=5 for the median.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bot/ModelPlayer.h"
#include "bot/ScenePlayer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopPlatform.h"

namespace {

void UseScratchData() {
  static const bool done = [] {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    // The runs save at every save point: into a memory-backed folder of the benchmark's own.
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    const std::filesystem::path folder = base / "vexlane-bench-run";
    std::filesystem::create_directories(folder);
    auto platform = std::make_unique<engine::DesktopPlatform>();
    platform->SetDataFolder(folder);
    engine::Platform::Install(std::move(platform));
    return true;
  }();
  (void)done;
}

template <typename Player>
void PlayRuns(benchmark::State& state, const char* policy) {
  UseScratchData();
  engine::World world;
  Player player(world, VEX_BENCH_RESOURCES);
  uint32_t seed = 1;
  int faults = 0, battles = 0;
  for (auto _ : state) {
    const bot::RunOutcome run = player.Play("NORMAL", seed++, policy);
    faults += run.result == "fault";
    battles += run.battlesWon;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["battles/run"] = static_cast<double>(battles) / static_cast<double>(state.iterations());
  if (faults > 0) state.SkipWithError("a run failed its checks");
}

void BM_WholeRunRandom(benchmark::State& state) {
  PlayRuns<bot::ScenePlayer>(state, "random");
}
BENCHMARK(BM_WholeRunRandom)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_WholeRunReasoned(benchmark::State& state) {
  PlayRuns<bot::ScenePlayer>(state, "reasoned");
}
BENCHMARK(BM_WholeRunReasoned)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same runs with no scene at all: the battles unseen, the steps between them through the
// run's rules.
void BM_ModelRunRandom(benchmark::State& state) {
  PlayRuns<bot::ModelPlayer>(state, "random");
}
BENCHMARK(BM_ModelRunRandom)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_ModelRunReasoned(benchmark::State& state) {
  PlayRuns<bot::ModelPlayer>(state, "reasoned");
}
BENCHMARK(BM_ModelRunReasoned)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();

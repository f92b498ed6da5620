// Whole battles played headless on the shipped content, one after another in one world: the scene
// is built, the crew placed and the simple policy of bot::BattlePolicy plays to the end (equip weapons,
// play what it can, attack, end the turn). A second benchmark counts heap allocations per frame while a
// battle stands still in the player's turn.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "Cards/Effects/StandardEffects.h"
#include "Data/SaveData.h"
#include "Language/LanguageManager.h"
#include "Player/PlayerState.h"
#include "States/VictoryState.h"
#include "Utils/CollectionManager.h"
#include "Utils/StateMachine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UIContext.h"

#include "bench/support/AllocationCounter.h"
#include "bot/BattlePolicy.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The catalog and the language tables load once for the whole program, as in the game.
struct Content {
  Content() {
    engine::Log::SetSink([](engine::LogLevel level, std::string_view) { (void)level; });
    // A lost battle saves the reset run: into a folder of the benchmark's own, not the player's.
    auto platform = std::make_unique<engine::DesktopPlatform>();
    platform->SetDataFolder(std::filesystem::temp_directory_path() / "vexlane-bench-battle");
    engine::Platform::Install(std::move(platform));
    catalog = std::make_unique<CollectionManager>(VEX_BENCH_RESOURCES, StandardEffects::Registry());
    std::vector<std::string> texts, names;
    LanguageManager::ReadFolder(std::filesystem::path(VEX_BENCH_RESOURCES) / "Language", texts, names);
    settings.settings.locale = "en";
    language = std::make_unique<LanguageManager>(settings, texts, names);
  }
  SaveData settings;
  std::unique_ptr<CollectionManager> catalog;
  std::unique_ptr<LanguageManager> language;
};

Content& GetContent() {
  static Content content;
  return content;
}

void StartBattle(engine::World& world, int seed, double frame) {
  GetContent();
  bot::BattlePolicy(frame).StartBattle(world, "NORMAL", VEX_BENCH_RESOURCES, seed);
}

void BM_HeadlessBattle(benchmark::State& state) {
  const double frame = 1.0 / static_cast<double>(state.range(0));
  int seed = 1;
  int turns = 0;
  int won = 0;
  // One world for every battle, as in the game and in a simulation: the program's services, sounds
  // and sprites load once, and each battle is a fresh scene with a fresh run.
  engine::World world;
  bot::BattlePolicy policy(frame);
  for (auto _ : state) {
    GetContent();
    policy.StartBattle(world, "NORMAL", VEX_BENCH_RESOURCES, seed++);
    int turn = 0;
    while (turn < bot::BattlePolicy::kTurnLimit && policy.PlayTurn(world)) ++turn;
    turns += turn;
    won += VictoryState::instance &&
           PlayerState::instance->stateMachine->currentState.Get() == VictoryState::instance;
    benchmark::DoNotOptimize(turn);
  }
  state.counters["battles/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["turns/battle"] = static_cast<double>(turns) / static_cast<double>(state.iterations());
  state.counters["won"] = static_cast<double>(won) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HeadlessBattle)->ArgName("fps")->Arg(60)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same policy's battles with nobody watching: no scene, no views, no clock. Each battle is a
// fresh world over a fresh copy of a run made beforehand (making the run is not the battle's work:
// a simulator makes it once for a whole run), with the generator seeded per battle.
void BM_UnseenBattle(benchmark::State& state) {
  GetContent();
  std::vector<SaveData> runs;
  for (int seed = 1; seed <= 256; ++seed)
    if (auto run = bot::BattlePolicy::NewRun("NORMAL", seed, 0, 0)) runs.push_back(std::move(*run));
  size_t next = 0;
  int turns = 0;
  int won = 0;
  bot::BattlePolicy policy(0);
  for (auto _ : state) {
    engine::World world;
    SaveData run = runs[next % runs.size()];
    engine::Random::Seed(static_cast<uint32_t>(++next));
    const bot::BattleRecord record = policy.PlayUnseenBattle(world, run, bot::BattleRecord{});
    turns += record.turns;
    won += record.result == "victory";
    benchmark::DoNotOptimize(record.turns);
  }
  state.counters["battles/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["turns/battle"] = static_cast<double>(turns) / static_cast<double>(state.iterations());
  state.counters["won"] = static_cast<double>(won) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UnseenBattle)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_BattleFrame(benchmark::State& state) {
  engine::World world;
  StartBattle(world, 7, kFrame);
  // Let the deal and every tween of the first turn settle.
  world.Advance(2.0, kFrame);
  long long allocations = 0;
  long long frames = 0;
  for (auto _ : state) {
    const long long before = static_cast<long long>(benchsupport::AllocationCount());
    world.Step(kFrame);
    allocations += static_cast<long long>(benchsupport::AllocationCount()) - before;
    ++frames;
  }
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

// The same frame with the battle's draw list built, as the game does before drawing.
void BM_BattleFrameWithDrawList(benchmark::State& state) {
  engine::World world;
  StartBattle(world, 7, kFrame);
  world.Advance(2.0, kFrame);
  engine::DrawList list;
  auto& ui = world.GetService<engine::UIContext>();
  for (int i = 0; i < 3; ++i) {
    world.Step(kFrame);
    ui.BuildDrawList(list);
  }
  long long allocations = 0;
  long long frames = 0;
  for (auto _ : state) {
    const long long before = static_cast<long long>(benchsupport::AllocationCount());
    world.Step(kFrame);
    ui.BuildDrawList(list);
    allocations += static_cast<long long>(benchsupport::AllocationCount()) - before;
    ++frames;
  }
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["commands"] = static_cast<double>(list.Commands().size());
}
BENCHMARK(BM_BattleFrameWithDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

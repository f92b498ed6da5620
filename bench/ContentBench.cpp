// Loading all shipping content, the check the game runs on it at start, and saving and loading a full
// mid-run save.
//   build/release/bench/bench_ContentBench --benchmark_repetitions=10 --benchmark_report_aggregates_only
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "Cards/Effects/StandardEffects.h"
#include "Data/SaveData.h"
#include "Language/LanguageManager.h"
#include "Utils/CollectionManager.h"
#include "Utils/ContentChecker.h"
#include "Utils/SaveSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputService.h"

namespace {

// The library is built inside the timed loop, so each pass loads from an empty one and its
// construction and destruction count towards the time.
void BM_LoadAllShippingContent(benchmark::State& state) {
  std::size_t records = 0;
  for (auto _ : state) {
    ContentLibrary library(VEX_BENCH_RESOURCES, StandardEffects::Registry());
    library.LoadEverything();
    records = library.RecordCount();
    benchmark::DoNotOptimize(records);
  }
  // Holds the last pass's count, since each pass overwrites it instead of adding to it.
  state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_LoadAllShippingContent)->Unit(benchmark::kMillisecond);

// What the game does with its resources before the first scene: the catalog, the language tables,
// the input actions, and the check that builds every record and looks at all of them.
void BM_StartUpContentCheck(benchmark::State& state) {
  const std::filesystem::path resources = VEX_BENCH_RESOURCES;
  std::size_t problems = 0;
  for (auto _ : state) {
    CollectionManager catalog(resources, StandardEffects::Registry());
    std::vector<std::string> texts, names;
    LanguageManager::ReadFolder(resources / "Language", texts, names);
    SaveData saveData;
    LanguageManager language(saveData, texts, names);
    // The controls load is handed over as a callable, so its cost falls inside the check, whenever
    // that calls it.
    const auto result = ContentChecker::Check(catalog, language, resources, [&]() {
      return engine::InputActionAsset::Load(resources / engine::InputService::kControlsFile);
    });
    // Only reported as a counter: a nonzero count does not fail the benchmark.
    problems = result.problems.size();
    benchmark::DoNotOptimize(problems);
  }
  state.counters["problems"] = static_cast<double>(problems);
}
BENCHMARK(BM_StartUpContentCheck)->Unit(benchmark::kMillisecond);

// A NIGHTMARE run in its third sector: a grown deck, levelled heroes with implants, an open shop.
SaveData MidRun() {
  // Static, so the catalog is built on the first call and reused by every later fixture set-up.
  static CollectionManager catalog(VEX_BENCH_RESOURCES, StandardEffects::Registry());
  SaveData data;
  // A fixed seed, set before the new game and the sale picks, makes whatever they draw from this
  // generator repeat from one set-up to the next.
  engine::Random::Seed(7);
  std::vector<CrewDataPtr> members = {catalog.GetCrewData("NOVA"), catalog.GetCrewData("RYDER"),
                                      catalog.GetCrewData("RUSH")};
  data.NewGame(members, *DifficultySettings::Preset(3), "standard", 0);
  // A reference, so the edits below land in the save itself. They follow NewGame, which sets up
  // the run they change.
  PersitentData& run = data.standardData;
  // Zones count from zero: 2 is the third sector.
  run.zone = 2, run.battle = 1, run.credits = 85, run.totalCards = 140, run.totalTurns = 52;
  // Appends to the deck NewGame left, one entry per card offered: its save name followed by
  // ":DAMAGE".
  for (const auto& card : catalog.GetCardsForSale(data, 12))
    run.deck.push_back(card->GetSaveDataName() + ":DAMAGE");
  for (auto& member : run.crew)
    member.level = 4, member.xp = 400, member.implants = {"NanoRepair", "PowerCell"};
  for (const auto& card : catalog.GetCardsForSale(data, 6)) run.shopCards.push_back(card->GetName());
  for (const auto& voucher : catalog.GetVouchersForSale(data)) run.shopVouchers.push_back(voucher->GetName());
  // Copied last, so that the quest slot holds the finished run too and the save carries two full
  // runs. An edit to the run after this line would miss the copy.
  data.questData = run;
  data.settings.tutorials = {"story", "shop", "implants"};
  return data;
}

// Gives each save benchmark its own filled-in save and a scratch folder, both made and removed
// outside the timed loop.
class SaveFixture : public benchmark::Fixture {
 public:
  void SetUp(const benchmark::State&) override {
    // The process id keeps two benchmark programs running at once out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("vexlane-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    data = MidRun();
  }
  void TearDown(const benchmark::State&) override { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
  SaveData data;
};

BENCHMARK_DEFINE_F(SaveFixture, SaveMidRun)(benchmark::State& state) {
  const SaveSystem saves(folder, VEXLANE_SAVE_KEY);
  for (auto _ : state) benchmark::DoNotOptimize(saves.SaveGame(data));
  // Read after the loop, because the file exists only once a save has been written; file_size
  // throws if it is missing.
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(saves.GetPath()));
}
BENCHMARK_REGISTER_F(SaveFixture, SaveMidRun)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(SaveFixture, LoadMidRun)(benchmark::State& state) {
  const SaveSystem saves(folder, VEXLANE_SAVE_KEY);
  // SetUp makes the folder but writes no save, so one is stored here, untimed, for the loop to
  // load.
  saves.SaveGame(data);
  for (auto _ : state) benchmark::DoNotOptimize(saves.LoadGame());
}
BENCHMARK_REGISTER_F(SaveFixture, LoadMidRun)->Unit(benchmark::kMicrosecond);

// The same without the disk: JSON, cipher and Base64 only.
BENCHMARK_DEFINE_F(SaveFixture, EncodeDecodeMidRun)(benchmark::State& state) {
  const SaveSystem codec(folder, VEXLANE_SAVE_KEY);
  StoredData stored;
  // Assembled once before the loop, so copying the two runs and the settings is not timed.
  stored.standardData = data.standardData, stored.questData = data.questData, stored.settings = data.settings;
  // Decode takes Encode's result directly, so one iteration is a full round trip and its time is
  // the sum of both.
  for (auto _ : state) benchmark::DoNotOptimize(codec.Decode(codec.Encode(stored)));
}
BENCHMARK_REGISTER_F(SaveFixture, EncodeDecodeMidRun)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// The crew and quest screens on the shipped content: how long a scene takes to build and start,
// and what a frame allocates while a screen stands open (the class grid, the class page).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Scenes/GameServices.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIContext.h"

#include "bench/support/AllocationCounter.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// One world for the whole program, as in the game: content and texts load once; the save lives
// in a folder of the benchmark's own and starts fresh.
struct Menus {
  Menus() {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    auto platform = std::make_unique<engine::DesktopPlatform>();
    folder = std::filesystem::temp_directory_path() / "vexlane-bench-menus";
    std::filesystem::create_directories(folder);
    platform->SetDataFolder(folder);
    engine::Platform::Install(std::move(platform));
    auto& services = world.GetService<GameServices>();
    services.Load(VEX_BENCH_RESOURCES);
    services.GetSaveData().settings.locale = "en";
    services.RegisterScenes();
  }
  void Open(const char* scene) {
    world.GetService<engine::SceneManager>().Load(scene);
    world.Step(kFrame);
  }
  void Press(const char* path) {
    if (engine::Node* node = world.Find(path))
      if (auto* button = node->GetComponent<engine::Button>()) button->Press();
    world.Step(kFrame);
  }
  std::filesystem::path folder;
  engine::World world;
  engine::DrawList list;
};

Menus& GetMenus() {
  static Menus menus;
  return menus;
}

void BM_OpenScene(benchmark::State& state, const char* scene) {
  Menus& menus = GetMenus();
  for (auto _ : state) menus.Open(scene);
  state.counters["scenes/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Frames with the screen standing still, drawn as the game draws them.
void BM_IdleFrame(benchmark::State& state, const char* scene, std::vector<const char*> clicks) {
  Menus& menus = GetMenus();
  menus.Open(scene);
  for (const char* path : clicks) menus.Press(path);
  auto& ui = menus.world.GetService<engine::UIContext>();
  for (int i = 0; i < 30; ++i) {
    menus.world.Step(kFrame);
    ui.BuildDrawList(menus.list);
  }
  long long allocations = 0;
  long long frames = 0;
  for (auto _ : state) {
    const long long before = static_cast<long long>(benchsupport::AllocationCount());
    menus.world.Step(kFrame);
    ui.BuildDrawList(menus.list);
    allocations += static_cast<long long>(benchsupport::AllocationCount()) - before;
    ++frames;
  }
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

BENCHMARK_CAPTURE(BM_OpenScene, crew, "CrewScene")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScene, quest, "QuestScene")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IdleFrame, crew_screen, "CrewScene", std::vector<const char*>{})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IdleFrame, class_grid, "CrewScene", std::vector<const char*>{"Canvas/Screen/Select"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IdleFrame, class_page, "CrewScene",
                  std::vector<const char*>{"Canvas/Screen/Select", "Canvas/ClassSelect/Overlay/Panel/Info"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IdleFrame, quest_screen, "QuestScene", std::vector<const char*>{})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

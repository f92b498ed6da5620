// The start screen, the game's first scene, drawn off-screen at 1152 x 648 through the software
// renderer frame after frame as the game draws it (world step, the UI's draw list, the renderer),
// with the textures each steady frame creates (zero) as a counter.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "Scenes/GameServices.h"
#include "Scenes/StartScene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/TtfFontProvider.h"
#include "engine/render/sdl/SdlLibrary.h"
#include "engine/render/sdl/SdlOffscreen.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/UIContext.h"

namespace {

void DrawStartScreen(benchmark::State& state, bool crt) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  // No save of the player's is read: the screen starts as on a fresh machine.
  auto platform = std::make_unique<engine::DesktopPlatform>();
  platform->SetDataFolder(std::filesystem::temp_directory_path() / "vexlane-bench-render");
  auto previous = engine::Platform::Install(std::move(platform));
  engine::SdlLibrary sdl(false);
  engine::TtfFontProvider fonts;
  fonts.LoadGameFonts(VEX_BENCH_RESOURCES "/Fonts");
  engine::SpriteRegistry sprites(VEX_BENCH_RESOURCES "/Sprites");
  engine::World world;
  auto& ui = world.GetService<engine::UIContext>();
  ui.SetFontProvider(&fonts);
  ui.SetDefaultFont("unifont");
  ui.SetSpriteRegistry(&sprites);
  auto& services = world.GetService<GameServices>();
  services.Load(VEX_BENCH_RESOURCES);
  services.RegisterScenes();
  world.GetService<engine::SceneManager>().Load(StartScene::kName);
  engine::DrawList list;
  engine::SdlOffscreen target(1152, 648);
  engine::SdlRenderer renderer(target.GetRenderer(), sprites, fonts);
  renderer.SetCrtEnabled(crt);
  auto frame = [&] {
    world.Step(1.0 / 60.0);
    renderer.SetTime(world.GetTime().unscaledTime);
    ui.BuildDrawList(list);
    renderer.Render(list);
    SDL_RenderFlush(&target.GetRenderer());
  };
  // Warm up past the transition and every glyph the screen shows.
  for (int i = 0; i < 600; ++i) frame();
  const int64_t textures = renderer.GetTextureCreations();
  int64_t frames = 0;
  for (auto _ : state) {
    frame();
    ++frames;
  }
  state.counters["textures_per_frame"] =
      static_cast<double>(renderer.GetTextureCreations() - textures) / static_cast<double>(frames);
  state.counters["glyphs"] = renderer.GetFrameStats().glyphs;
  state.counters["geometry_calls"] = renderer.GetFrameStats().geometryCalls;
  state.counters["commands"] = static_cast<double>(list.Commands().size());
  engine::Platform::Install(std::move(previous));
}

void BM_StartScreenFrame(benchmark::State& state) {
  DrawStartScreen(state, false);
}
void BM_StartScreenFrameWithCrt(benchmark::State& state) {
  DrawStartScreen(state, true);
}

BENCHMARK(BM_StartScreenFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartScreenFrameWithCrt)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

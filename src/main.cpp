// The game executable: a window on the real clock, or headless on the virtual clock, or one
// off-screen screenshot.
#include <SDL2/SDL.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "Accessible/AccessibleUtils.h"
#include "AudioManager/AudioOutput.h"
#include "Language/TranslateText.h"
#include "Scenes/BattleScene.h"
#include "Scenes/CreditsScene.h"
#include "Scenes/DevEntry.h"
#include "Scenes/GameServices.h"
#include "Scenes/InventoryScene.h"
#include "Scenes/NewsScene.h"
#include "Scenes/SceneKit.h"
#include "Scenes/ShopScene.h"
#include "Scenes/StartScene.h"
#include "UI/CanvasManager.h"
#include "UI/ProfileInfo.h"
#include "UI/StartScreen.h"
#include "Utils/Monkey.h"
#include "bot/WatchedReplay.h"
#include "engine/audio/OpenALAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/InputService.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/TtfFontProvider.h"
#include "engine/render/sdl/SdlInput.h"
#include "engine/render/sdl/SdlLibrary.h"
#include "engine/render/sdl/SdlOffscreen.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/sdl/SdlWindow.h"
#include "engine/render/sdl/WorldInputSink.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIContext.h"

namespace {

constexpr int kScreenshotWidth = 1152;
constexpr int kScreenshotHeight = 648;
constexpr double kFrame = 1.0 / 60.0;

// The scenes of a run, which a development entry (--scene, --new-run) opens with a run of its own.
bool IsRunScene(const std::string& name) {
  return name == BattleScene::kName || name == NewsScene::kName || name == InventoryScene::kName ||
         name == ShopScene::kName;
}

// The resources beside the executable (the build tree: build/<preset>/resources), else where an
// install puts them relative to it (bin/ → share/vexlane/resources).
std::filesystem::path FindResources() {
  std::filesystem::path base;
  if (char* path = SDL_GetBasePath()) {
    base = path;
    SDL_free(path);
  } else {
    base = std::filesystem::current_path();
  }
  std::filesystem::path beside = base / "resources";
  if (std::filesystem::is_directory(beside)) return beside;
  return (base / VEXLANE_RESOURCES_FROM_BIN).lexically_normal();
}

// The size, density and kind of the screen the window opens on: a phone's touch screen gets the
// phone layout, as on Android.
void ReportScreen(engine::DesktopPlatform& platform) {
  engine::SdlLibrary sdl(true);
  if (!sdl.IsReady()) return;
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return;
  float dpi = 0;
  if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0) dpi = 0;
  platform.SetScreen({static_cast<float>(mode.w), static_cast<float>(mode.h)}, dpi);
  bool touchScreen = false;
  for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
    if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) touchScreen = true;
  platform.SetTouchScreen(touchScreen);
}

class Game {
 public:
  Game(const engine::CommandLine& options, const std::filesystem::path& resources,
       engine::DesktopPlatform& platform)
      : options_(options),
        resources_(resources),
        platform_(platform),
        sprites_((resources / "Sprites").string()) {
    // First among the input systems, so every frame begins with the devices up to date.
    world_.GetService<engine::InputService>().SetResourcesFolder(resources);
    // A window is heard (a machine without sound says so once and plays on silently); headless runs
    // and screenshots keep the silent output. Installed before any scene makes its players.
    auto& audio = world_.GetService<AudioOutput>();
    audio.SetResourcesFolder(resources.string());
    if (options.screenshot.empty() && !options.headless) {
      audio.SetSystem(std::make_unique<engine::AudioSystem>(engine::OpenALAudioDevice::Open()));
      AccessibleUtils::InstallSpeechReader();
    }
    if (!fonts_.LoadGameFonts(resources / "Fonts"))
      engine::Log::Error("Texts cannot be shown without the fonts");
    // The UI lays out text with the same metrics the renderer draws with, window or not.
    auto& ui = world_.GetService<engine::UIContext>();
    ui.SetFontProvider(&fonts_);
    ui.SetDefaultFont("unifont");
    ui.SetSpriteRegistry(&sprites_);
    // The game switches the screen filter as the player chooses; --crt on|off overrides it.
    world_.GetService<engine::RenderSettings>().SetCrtOverride(options_.crt);
    // --layout picks the phone or the desktop layout whatever the screen (pictures, tests).
    auto& choice = world_.GetService<CanvasManager::LayoutChoice>();
    if (auto layout = CanvasManager::ParseLayout(options_.layout)) choice.layout = *layout;
    // A recorded run clicks the desktop layout's controls: a replay shows that layout on any screen.
    if (!options_.replay.empty()) choice.layout = CanvasManager::LAYOUT::DESKTOP;
    if (auto orientation = CanvasManager::ParseOrientation(options_.orientation))
      choice.orientation = *orientation;
    // The phone layout lays out upright on an upright screen; a screenshot is taken as a phone is
    // held, upright unless told otherwise. The shape is fixed for the program's life.
    const engine::Vec2 screen =
        options_.screenshot.empty()
            ? engine::Platform::Get().GetScreenSize()
            : engine::Vec2{static_cast<float>(kScreenshotHeight), static_cast<float>(kScreenshotWidth)};
    portrait_ = CanvasManager::IsPortrait(screen);
    world_.SetCanvasSize(CanvasManager::CanvasSize(portrait_));
    if (options_.profile) AddProfileCorner();
  }

  bool LoadFirstScene() {
    // A replay opens the crew screen itself, in its scratch profile.
    if (!options_.replay.empty()) {
      auto& services = world_.GetService<GameServices>();
      if (!services.Load(resources_)) return false;
      services.RegisterScenes();
      return true;
    }
    const std::string name = !options_.scene.empty()    ? options_.scene
                             : !options_.newRun.empty() ? BattleScene::kName
                                                        : StartScene::kName;
    // The credits of a development run come with that run already won.
    if (IsRunScene(name) || (name == CreditsScene::kName && !options_.newRun.empty())) {
      // A development entry into a run's scene: a fresh run, or the run saved in the data folder
      // given by --data-dir.
      auto& dev = world_.GetService<DevEntry>();
      if (options_.newRun.empty() && !options_.dataDir.empty() && dev.ContinueRun(resources_, name))
        return true;
      const uint32_t seed = options_.seed ? *options_.seed : engine::Random::NextU32();
      if (!dev.StartNewRun(options_.newRun.empty() ? "NORMAL" : options_.newRun, resources_,
                           static_cast<int>(seed & 0x7fffffff), name))
        return false;
      if (options_.opening && name == BattleScene::kName) dev.PlayOpening();
      return true;
    }
    // A game scene entered directly, past the start screen: the services and the save that the
    // start screen would have loaded, with its screen filter and reader language.
    if (name != StartScene::kName) return world_.GetService<DevEntry>().OpenScene(name, resources_);
    // Content and texts are loaded once, for every scene of the program.
    auto& services = world_.GetService<GameServices>();
    if (!services.Load(resources_)) return false;
    services.RegisterScenes();
    return world_.GetService<engine::SceneManager>().Load(name) != nullptr;
  }

  int RunScreenshot() {
    PressClicks();
    world_.Advance(options_.after, kFrame);
    PointAtHover();
    engine::SdlLibrary sdl(false);
    engine::SdlOffscreen target(portrait_ ? kScreenshotHeight : kScreenshotWidth,
                                portrait_ ? kScreenshotWidth : kScreenshotHeight);
    if (!sdl.IsReady() || !target.IsValid()) return 1;
    engine::SdlRenderer renderer(target.GetRenderer(), sprites_, fonts_);
    DrawFrame(renderer);
    if (!target.SavePng(options_.screenshot)) return 1;
    engine::Log::Info("Screenshot written to ", options_.screenshot);
    return 0;
  }

  // The recorded runs headless, for tests: as fast as they step (each frame held for its length of
  // real time with --real-clock), failing unless each reaches its recorded end.
  int RunReplayHeadless() {
    AddReplayCorner();
    bot::WatchedReplay replay(world_, platform_, resources_, [&](double step, double show) {
      if (step > 0) world_.Step(step);
      if (options_.realClock) std::this_thread::sleep_for(std::chrono::duration<double>(show));
      return !engine::Platform::Get().IsQuitRequested() && !TimeIsUp();
    });
    return replay.Play(options_.replay, options_.speed) == bot::WatchedReplay::Result::Reached ? 0 : 1;
  }

  // The picture taken `after` seconds into the replay, or at its end when it is over sooner.
  int RunReplayScreenshot() {
    engine::SdlLibrary sdl(false);
    engine::SdlOffscreen target(portrait_ ? kScreenshotHeight : kScreenshotWidth,
                                portrait_ ? kScreenshotWidth : kScreenshotHeight);
    if (!sdl.IsReady() || !target.IsValid()) return 1;
    engine::SdlRenderer renderer(target.GetRenderer(), sprites_, fonts_);
    AddReplayCorner();
    bot::WatchedReplay replay(world_, platform_, resources_, [&](double step, double) {
      if (step > 0) world_.Step(step);
      return world_.GetTime().unscaledTime < options_.after;
    });
    if (replay.Play(options_.replay, options_.speed) == bot::WatchedReplay::Result::Refused) return 1;
    DrawFrame(renderer);
    if (!target.SavePng(options_.screenshot)) return 1;
    engine::Log::Info("Screenshot written to ", options_.screenshot);
    return 0;
  }

  int RunHeadless() {
    PressClicks();
    engine::RealClock clock;
    while (!engine::Platform::Get().IsQuitRequested() && !TimeIsUp()) {
      if (options_.realClock) {
        world_.StepWithClock(clock);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
      } else {
        world_.Step(kFrame);
      }
    }
    return 0;
  }

  // Random input through SDL's queue for `seconds` of real time; the walk is the seed's, so a
  // failure comes back with the same seed (and frame for frame on the same build). A frame that does not end
  // within a minute is a hang: the watch aborts with the frame's number.
  int RunMonkey(double seconds, uint32_t seed) {
    Monkey monkey(world_, seed);
    if (!monkey.IsReady()) {
      engine::Log::Error("The monkey has no input: SDL's event queue or its virtual pad is missing");
      return 1;
    }
    int warnings = 0, errors = 0;
    auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
      warnings += level == engine::LogLevel::Warning;
      errors += level == engine::LogLevel::Error;
      std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
    std::atomic<int64_t> frame{0};
    std::atomic<bool> done{false};
    std::thread watch([&] {
      using Clock = std::chrono::steady_clock;
      int64_t seen = -1;
      auto since = Clock::now();
      while (!done) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const int64_t now = frame;
        if (now != seen) {
          seen = now, since = Clock::now();
        } else if (Clock::now() - since > std::chrono::minutes(1)) {
          std::fprintf(stderr, "monkey: hang: frame %lld has not ended in a minute (seed %u)\n",
                       static_cast<long long>(now + 1), seed);
          std::abort();
        }
      }
    });
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double nextReport = 60;
    // --quit-after ends the walk sooner, at a point of play rather than of real time.
    while (!engine::Platform::Get().IsQuitRequested() && elapsed() < seconds && !TimeIsUp()) {
      monkey.Frame(kFrame);
      frame = monkey.GetFrames();
      if (monkey.TakeRunEnded() && monkey.Draw(2) == 0) RestartRun(monkey);
      if (elapsed() >= nextReport) {
        std::fprintf(stderr, "monkey: seed %u, %.0f s: %s\n", seed, elapsed(), monkey.Report().c_str());
        nextReport += 60;
      }
    }
    done = true;
    watch.join();
    engine::Log::SetSink(std::move(previous));
    std::printf("monkey: seed %u, %.0f s: %s; %d warnings, %d errors logged\n", seed, elapsed(),
                monkey.Report().c_str(), warnings, errors);
    // An error line is a fault the walk found (a missing sprite, a save that failed).
    return errors > 0 ? 1 : 0;
  }

  // Random input rarely wins a battle: half the runs that end start again straight in a scene of a
  // fresh run, anywhere in it (the credits as if it were won), so the shop with its inventory, the
  // late sectors and the credits get their share of the walk.
  void RestartRun(Monkey& monkey) {
    static const char* const scenes[] = {BattleScene::kName, NewsScene::kName, ShopScene::kName,
                                         ShopScene::kName, CreditsScene::kName};
    static const char* const difficulties[] = {"NORMAL", "HARD", "EXPERT", "NIGHTMARE"};
    const char* scene = scenes[monkey.Draw(std::size(scenes))];
    const char* difficulty = difficulties[monkey.Draw(std::size(difficulties))];
    // Seeds within what the save keeps for a run's seed; sectors every difficulty has.
    const int seed = 1 + static_cast<int>(monkey.Draw(100'000'000));
    const int zone = static_cast<int>(monkey.Draw(3)), battle = static_cast<int>(monkey.Draw(4));
    if (world_.GetService<DevEntry>().StartNewRun(difficulty, resources_, seed, scene, zone, battle))
      monkey.CountRestart();
  }

  int RunWindow() {
    engine::SdlLibrary sdl(true);
    if (!sdl.IsReady()) return 1;
    auto& display = world_.GetService<engine::RenderSettings>();
    engine::SdlWindow::Options opening;
    if (display.GetWindow().width > 0 && display.GetWindow().height > 0) {
      opening.width = display.GetWindow().width;
      opening.height = display.GetWindow().height;
    } else if (portrait_) {
      std::swap(opening.width, opening.height);
    }
    opening.fullscreen = display.GetWindow().fullscreen;
    auto window = engine::SdlWindow::Open(opening);
    if (!window) return 1;
    int applied = display.GetWindowRequests();
    engine::SdlRenderer renderer(window->GetRenderer(), sprites_, fonts_);
    // The window's input goes to the world's devices and to the UI, whatever the scene.
    engine::WorldInputSink sink(world_);
    engine::SdlInput input(sink);
    input.LoadMappings(engine::Platform::Get().GetDataFolder() / "gamecontrollerdb.txt");
    engine::RealClock clock;
    bool closed = false, stop = false;
    // Pads that come or go during a replay, given to the game once it is over.
    std::vector<SDL_Event> devices;
    // The window's events. While a replay plays, its own input alone moves the run (the watcher's
    // pointer or keys would take it elsewhere), and as it was recorded, without a pad (a pad in hand
    // moves the focus of the screens): the window's own events are handled, Escape stops the
    // replay, pads wait for its end and the rest is dropped. False once the window is closing.
    auto events = [&](bool replaying) {
      input.SetViewport(renderer.GetViewport(), window->GetPixelsPerPoint(), window->GetOutputPixels());
      SDL_Event event;
      while (SDL_PollEvent(&event)) {
        if (replaying) {
          if (window->Handle(event)) continue;
          if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_ESCAPE) stop = true;
          if (event.type == SDL_CONTROLLERDEVICEADDED || event.type == SDL_CONTROLLERDEVICEREMOVED ||
              event.type == SDL_JOYDEVICEADDED || event.type == SDL_JOYDEVICEREMOVED)
            devices.push_back(event);
          continue;
        }
        // The pointer leaving the window is a window event that the UI needs too.
        if (!window->Handle(event) || event.type == SDL_WINDOWEVENT) input.Handle(event);
      }
      // The keys and resizing change the window; the settings change what the game asks for.
      if (window->TakeChanged())
        display.ReportWindow(
            {window->IsFullscreen(), window->GetWindowedWidth(), window->GetWindowedHeight()});
      closed = window->IsCloseRequested();
      return !closed;
    };
    auto present = [&] {
      if (display.GetWindowRequests() != applied) {
        applied = display.GetWindowRequests();
        const auto& asked = display.GetWindow();
        if (asked.width > 0 && asked.height > 0) window->SetWindowedSize(asked.width, asked.height);
        if (asked.fullscreen != window->IsFullscreen()) window->SetFullscreen(asked.fullscreen);
      }
      DrawFrame(renderer);
      window->Present();
    };
    if (!options_.replay.empty()) {
      // The replay's frames are the recorded run's, each shown for its own length of real time.
      // At a pace faster than the display, or behind it, frames are stepped and drawn only once a
      // display frame has passed; a long stall (the window dragged) is not made up afterwards.
      engine::Node& corner = AddReplayCorner();
      using Steady = std::chrono::steady_clock;
      Steady::time_point due = Steady::now(), drawn{};
      bot::WatchedReplay replay(world_, platform_, resources_, [&](double step, double show) {
        if (!events(true)) return false;
        if (step > 0) world_.Step(step);
        due += std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(show));
        if (Steady::now() < due || Steady::now() - drawn >= std::chrono::microseconds(16'667)) {
          present();
          drawn = Steady::now();
        }
        if (Steady::now() < due) {
          std::this_thread::sleep_until(due);
        } else if (Steady::now() - due > std::chrono::seconds(1)) {
          due = Steady::now();
        }
        return !stop && !engine::Platform::Get().IsQuitRequested() && !TimeIsUp();
      });
      replay.Play(options_.replay, options_.speed);
      if (closed || engine::Platform::Get().IsQuitRequested() || TimeIsUp()) return 0;
      world_.Destroy(corner);
      for (const SDL_Event& event : devices) input.Handle(event);
      // Watched to its end, stopped or refused: the game goes on at the start screen, with the
      // player's own save and settings again.
      if (!world_.GetService<engine::SceneManager>().Load(StartScene::kName)) return 1;
      engine::Log::Info("The replay is over; the game goes on with your own save");
    }
    while (events(false)) {
      world_.StepWithClock(clock);
      present();
      if (engine::Platform::Get().IsQuitRequested() || TimeIsUp()) break;
    }
    return 0;
  }

 private:
  // The --click buttons, each a frame after the one before, the first once the scene has started.
  void PressClicks() {
    for (const auto& path : options_.clicks) {
      world_.Step(kFrame);
      engine::Node* node = world_.Find(path);
      auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
      if (!button) {
        engine::Log::Warning("No button to click at ", path);
        continue;
      }
      button->Press();
    }
  }

  void PointAtHover() {
    if (options_.hover.empty()) return;
    engine::Node* node = world_.Find(options_.hover);
    if (!node) {
      engine::Log::Warning("No node to point at at ", options_.hover);
      return;
    }
    world_.GetService<engine::EventSystem>().PointerMoved(node->LocalToWorld(node->GetLocalRect().center()));
    world_.Advance(0.3, kFrame);  // the tooltip is laid out and faded in over a few frames
  }

  // The label that says a replay is playing (the watcher's input does not reach it), over every
  // scene while it lasts; it never catches the pointer the replay clicks with.
  engine::Node& AddReplayCorner() {
    engine::Node& corner = world_.CreateNode("ReplayCorner");
    corner.anchorMin = corner.anchorMax = corner.pivot = {0.5f, 1};
    corner.anchoredPosition = {0, -2};
    corner.sizeDelta = {240, 10};
    SceneKit::AddText(corner, "REPLAY_CORNER", 7, engine::TextAnchor::MiddleCenter,
                      engine::Color{1, 1, 1, 0.6f});
    corner.AddComponent<TranslateText>();
    world_.DontDestroyOnLoad(corner);
    return corner;
  }

  // The diagnostics corner, over every scene for the whole program.
  void AddProfileCorner() {
    engine::Node& corner = world_.CreateNode("Profile");
    corner.anchorMin = corner.anchorMax = corner.pivot = {0, 1};
    corner.anchoredPosition = {4, -4};
    corner.sizeDelta = {220, 30};
    auto& info = corner.AddComponent<ProfileInfo>();
    engine::Ref<engine::Node>* lines[] = {&info.fpsText, &info.gpuText, &info.memoryText};
    for (int i = 0; i < 3; ++i) {
      engine::Node& line = SceneKit::Place(corner, "Line" + std::to_string(i), {0, 1},
                                           {0, -5 - 9.0f * static_cast<float>(i)}, {220, 9}, {0, 0.5f});
      SceneKit::AddText(line, "", 6, engine::TextAnchor::MiddleLeft, engine::Color{0.6f, 1, 0.6f, 1});
      *lines[i] = &line;
    }
    world_.DontDestroyOnLoad(corner);
  }

  bool TimeIsUp() const { return options_.quitAfter && world_.GetTime().unscaledTime >= *options_.quitAfter; }

  void DrawFrame(engine::SdlRenderer& renderer) {
    renderer.SetCanvasSize(world_.GetCanvasSize());
    renderer.SetTime(world_.GetTime().unscaledTime);
    renderer.SetCrtEnabled(world_.GetService<engine::RenderSettings>().IsCrtShown());
    // Every scene is drawn through the UI's list.
    world_.GetService<engine::UIContext>().BuildDrawList(list_);
    renderer.Render(list_);
  }

  const engine::CommandLine& options_;
  std::filesystem::path resources_;
  engine::DesktopPlatform& platform_;
  engine::TtfFontProvider fonts_;
  engine::SpriteRegistry sprites_;
  engine::World world_;
  engine::DrawList list_;
  bool portrait_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  engine::CommandLine options;
  if (!options.Parse({argv + 1, static_cast<size_t>(argc > 0 ? argc - 1 : 0)})) {
    std::fprintf(stderr, "vexlane: %s\n\n%s", options.GetError().c_str(), engine::CommandLine::Usage());
    return 2;
  }
  if (options.help) {
    std::fputs(engine::CommandLine::Usage(), stdout);
    return 0;
  }
  if (options.version) {
    std::puts("vexlane " VEXLANE_VERSION);
    return 0;
  }

  auto platform = std::make_unique<engine::DesktopPlatform>();
  engine::DesktopPlatform& desktop = *platform;
  if (!options.dataDir.empty()) {
    platform->SetDataFolder(options.dataDir);
  } else if (options.monkey) {
    // Random input plays and saves; never over the player's own run.
    platform->SetDataFolder(platform->GetDataFolder() / "monkey");
  } else if (!options.newRun.empty() || IsRunScene(options.scene)) {
    // A development run saves (its defeat resets the run); it must never touch the player's own save.
    platform->SetDataFolder(platform->GetDataFolder() / "dev-run");
  }
  // A window's screen decides the layout, so it is measured before the first scene is built.
  if (options.screenshot.empty() && !options.headless) ReportScreen(*platform);
  engine::Platform::Install(std::move(platform));
  engine::Random::Seed(options.seed ? *options.seed
                                    : static_cast<uint32_t>(engine::Platform::Get().GetTickCount()));

  const std::filesystem::path resources =
      options.resources.empty() ? FindResources() : std::filesystem::path(options.resources);
  if (!std::filesystem::is_directory(resources)) {
    engine::Log::Error("Cannot find the game's resources in ", resources.string());
    return 1;
  }
  Game game(options, resources, desktop);
  if (!game.LoadFirstScene()) return 2;
  if (!options.replay.empty() && !options.screenshot.empty()) return game.RunReplayScreenshot();
  if (!options.replay.empty() && options.headless) return game.RunReplayHeadless();
  if (!options.screenshot.empty()) return game.RunScreenshot();
  if (options.monkey) return game.RunMonkey(*options.monkey, options.seed.value_or(0));
  if (options.headless) return game.RunHeadless();
  return game.RunWindow();
}

// Input frames with eight screens' action sets enabled: the time of a frame and the allocations
// made once the queues have grown to size (there should be none).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "Controller/PlayerControls.h"
#include "engine/input/InputSystem.h"

#include "bench/support/AllocationCounter.h"

namespace {

constexpr int kFrames = 10000;
constexpr int kSets = 8;

// A frame's worth of input: the mouse moves every frame, an arrow key, a pad button and the
// Alt+L chord come and go on their own rhythms.
void Feed(engine::InputSystem& input, engine::Gamepad& pad, int frame) {
  engine::Keyboard& keys = input.GetKeyboard();
  input.GetMouse().SetPosition({static_cast<float>(frame % 576), static_cast<float>(frame % 324)});
  if (frame % 4 == 0) keys.SetKey(engine::Key::RightArrow, true);
  if (frame % 4 == 2) keys.SetKey(engine::Key::RightArrow, false);
  if (frame % 8 == 1) pad.SetButton(engine::GamepadButton::South, true);
  if (frame % 8 == 5) pad.SetButton(engine::GamepadButton::South, false);
  if (frame % 16 == 3) {
    keys.SetKey(engine::Key::LeftAlt, true);
    keys.SetKey(engine::Key::L, true);
  }
  if (frame % 16 == 4) {
    keys.SetKey(engine::Key::L, false);
    keys.SetKey(engine::Key::LeftAlt, false);
  }
}

void InputFrames(benchmark::State& state) {
  engine::InputSystem input;
  const auto asset = PlayerControls::LoadAsset(VEX_BENCH_RESOURCES);
  if (!asset) {
    state.SkipWithError("PlayerControls.json did not load");
    return;
  }
  engine::Gamepad& pad = input.AddGamepad(engine::DeviceLayout::XInputController, "Xbox Controller");
  std::vector<std::unique_ptr<PlayerControls>> screens;
  uint64_t performed = 0;
  auto count = [&performed](const engine::InputCallbackContext&) { ++performed; };
  for (int i = 0; i < kSets; ++i) {
    auto& controls = *screens.emplace_back(std::make_unique<PlayerControls>(input, asset));
    controls.UI.Navigate.OnPerformed(count);
    controls.UI.Point.OnPerformed(count);
    controls.UI.Primary.OnPerformed(count);
    controls.UI.Cancel.OnPerformed(count);
    controls.Accessibility.Toggle.OnPerformed(count);
    controls.Enable();
  }
  // Warm-up: the event queues grow to their working size.
  for (int frame = 0; frame < 100; ++frame) {
    Feed(input, pad, frame);
    input.Update();
  }

  uint64_t frames = 0, steadyAllocations = 0;
  double nanoseconds = 0;
  for (auto _ : state) {
    const uint64_t before = benchsupport::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames; ++frame) {
      Feed(input, pad, frame);
      input.Update();
    }
    nanoseconds += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    steadyAllocations += benchsupport::AllocationCount() - before;
    frames += kFrames;
  }
  benchmark::DoNotOptimize(performed);
  state.counters["ns_per_frame"] = nanoseconds / static_cast<double>(frames);
  state.counters["allocations"] = static_cast<double>(steadyAllocations);
  state.counters["performed_per_frame"] = static_cast<double>(performed) / static_cast<double>(frames + 100);
  if (steadyAllocations != 0) state.SkipWithError("steady-state input frames allocated memory");
}
BENCHMARK(InputFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// A scene of 2,000 nodes with 300 live tweens and 200 waiting timed sequences, run frame by frame on the
// virtual clock.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

#include "bench/support/AllocationCounter.h"

namespace {

// Runs on every fourth item of a group (j = 0, 4, 8, 12, 16), so 500 nodes change their rotation.
struct Spinner : engine::Component {
  void Update() override { GetNode().localEulerAngles.z += 1.0f; }
};

struct Waiter : engine::Behaviour {
  int wakes = 0;
  // The period is taken by value, so the coroutine frame keeps its own copy across every
  // suspension.
  engine::Routine Loop(double period) {
    for (;;) {
      co_await engine::Wait(period);
      ++wakes;
    }
  }
};

void BuildScene(engine::World& world) {
  auto& tweens = world.GetService<engine::TweenManager>();
  // Counts items across groups, from 0 to 1899; with the 100 group nodes that makes 2,000.
  int item = 0;
  for (int i = 0; i < 100; ++i) {
    engine::Node& group = world.CreateNode("Group");
    for (int j = 0; j < 19; ++j, ++item) {
      engine::Node& node = group.CreateChild("Item");
      if (j % 4 == 0) node.AddComponent<Spinner>();
      if (item % 6 == 0 && item < 1800) {  // 300 tweens
        const float x = static_cast<float>(j * 10);
        tweens.MoveAnchored(node, {x, 40}, 0.5f + 0.1f * static_cast<float>(j % 5))
            .SetLoops(-1, engine::LoopType::Yoyo);
      }
      if (item % 9 == 1 && item < 1800) {  // 200 waiting sequences
        auto& waiter = node.AddComponent<Waiter>();
        // Periods run from 0.05 to 0.14 s, which spreads the wake-ups over different frames.
        waiter.StartRoutine(waiter.Loop(0.05 + 0.01 * (item % 10)));
      }
    }
  }
}

void BM_WorldFrame(benchmark::State& state) {
  engine::World world;
  BuildScene(world);
  // One second outlasts the longest tween leg (0.9 s) and the longest wait (0.14 s).
  world.Advance(1.0);  // warm up: every container reaches its working size
  long long frames = 0;
  // Read after the warm-up, so allocations made while building the scene don't count.
  const long long before = static_cast<long long>(benchsupport::AllocationCount());
  for (auto _ : state) {
    world.Step(1.0 / 60.0);
    ++frames;
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(static_cast<long long>(benchsupport::AllocationCount()) - before) /
      static_cast<double>(frames));
}
// The fixed iteration count gives each repetition the same 10,000 frames, about 167 s of scene
// time.
BENCHMARK(BM_WorldFrame)->Iterations(10000)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

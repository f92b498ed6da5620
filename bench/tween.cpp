// Frame cost of the tween manager with a screenful of looping tweens, and the heap allocations
// it makes per frame once everything is running (there should be none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

#include "bench/support/AllocationCounter.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Node;
using engine::TweenManager;
using engine::World;

// Measures what running tweens add to a world's frame. Each benchmark fills a fresh world, with
// single tweens, with sequences or with bare nodes, and hands it to one shared runner. The runner
// first advances the world by a second, then times batches of frames and reads the program-wide
// allocation counter around each batch. The bare-node case has as many nodes as the single-tween
// case, so the difference between them is the cost of the tweens.
constexpr int kNodes = 300;
// Frames in one benchmark iteration, about 167 seconds of world time at 60 frames a second.
constexpr int kFrames = 10000;
constexpr double kFrame = 1.0 / 60.0;

struct Fader : engine::Component {
  float alpha = 1;
};

// The motions the game uses, looping: moves, scales, spins, punches, shakes and fades.
void StartLoopingTweens(World& world, TweenManager& tweens) {
  for (int i = 0; i < kNodes; ++i) {
    Node& node = world.CreateNode("Node");
    // Gives each node its own duration, so loop ends spread over many frames: node 0 moves for 0.5
    // s, node 294 for 0.794 s.
    const float stagger = 0.001f * static_cast<float>(i);
    // Six kinds over 300 nodes make 50 tweens of each.
    switch (i % 6) {
      case 0:
        tweens.MoveAnchored(node, {100, 50}, 0.5f + stagger)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
        break;
      case 1:
        tweens.ScaleTo(node, 1.1f, 0.2f + stagger).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
        break;
      case 2:
        tweens.RotateTo(node, 360, 2.0f + stagger).SetEase(Ease::Linear).SetLoops(-1);
        break;
      case 3:
        tweens.PunchScale(node, {0.1f, 0.1f, 0}, 0.2f + stagger, 10, 1).SetLoops(-1);
        break;
      case 4:
        tweens.ShakeAnchored(node, 0.3f + stagger, 2, 10, 90, true).SetLoops(-1);
        break;
      default: {
        // Both lambdas below keep this pointer, so the component must stay alive and in place
        // while the tween runs.
        Fader* fader = &node.AddComponent<Fader>();
        tweens
            .To(
                *fader, [fader] { return fader->alpha; }, [fader](float a) { fader->alpha = a; }, 0.0f,
                0.3f + stagger)
            .SetLoops(-1, LoopType::Yoyo);
        break;
      }
    }
  }
}

// A hundred looping three-part sequences: 300 animated children.
void StartLoopingSequences(World& world, TweenManager& tweens) {
  for (int i = 0; i < kNodes / 3; ++i) {
    Node& node = world.CreateNode("Node");
    engine::Sequence sequence = tweens.NewSequence();
    // The punch runs beside the scale, then the move and the pause follow: 0.2 + 0.3 + 0.1 = 0.6 s
    // a pass, with the callback at the end.
    sequence.Append(tweens.ScaleTo(node, 1.2f, 0.2f))
        .Join(tweens.PunchRotation(node, 2.5f, 0.2f, 20, 1))
        .Append(tweens.MoveAnchoredY(node, 40, 0.3f))
        .AppendInterval(0.1f)
        .AppendCallback([] {});
    // Even sequences restart and odd ones play back and forth, 50 of each.
    sequence.SetLoops(-1, i % 2 == 0 ? LoopType::Restart : LoopType::Yoyo);
  }
}

void RunFrames(benchmark::State& state, World& world) {
  world.Advance(1.0);  // every tween started, every pool and list at its size
  uint64_t allocations = 0;
  for (auto _ : state) {
    const uint64_t before = benchsupport::AllocationCount();
    for (int frame = 0; frame < kFrames; ++frame) world.Step(kFrame);
    allocations += benchsupport::AllocationCount() - before;
  }
  const double frames = static_cast<double>(kFrames) * static_cast<double>(state.iterations());
  // An inverted rate gives seconds divided by the value, and dividing frames by 1e9 turns that
  // into nanoseconds: 50,000 frames in 0.1 s give 2,000.
  state.counters["ns_per_frame"] =
      benchmark::Counter(frames / 1e9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
}

void LoopingTweens(benchmark::State& state) {
  World world;
  TweenManager& tweens = world.GetService<TweenManager>();
  StartLoopingTweens(world, tweens);
  RunFrames(state, world);
}

void LoopingSequences(benchmark::State& state) {
  World world;
  TweenManager& tweens = world.GetService<TweenManager>();
  StartLoopingSequences(world, tweens);
  RunFrames(state, world);
}

// The same nodes with nothing animating them: the world's own share of a frame.
void IdleNodes(benchmark::State& state) {
  World world;
  // The result is unused; the call gives this world the same service as the other two benchmarks
  // request.
  world.GetService<TweenManager>();
  for (int i = 0; i < kNodes; ++i) world.CreateNode("Node");
  RunFrames(state, world);
}

// Each repetition calls the function again with a new world, and only the statistics over the five
// are printed.
BENCHMARK(LoopingTweens)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(LoopingSequences)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(IdleNodes)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

// The UI's per-frame work on a busy screen: 2,000 nodes of images and labels with 300 buttons,
// building the draw list and hit-testing a moving pointer. Reports time per frame and heap
// allocations per frame once the screen has been drawn once.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIContext.h"

#include "bench/support/AllocationCounter.h"

namespace {

using engine::Node;
using engine::Vec2;

// Ten panels of 30 buttons with labels, 70 icons and 68 labels each: 1,991 nodes under a canvas.
struct Screen {
  engine::World world;
  engine::UIContext& context = world.GetService<engine::UIContext>();
  engine::EventSystem& events = world.GetService<engine::EventSystem>();
  engine::DrawList list;
  int nodes = 1;
  int clicks = 0;

  Screen() {
    Node& canvas = world.CreateNode("Canvas");
    canvas.FillParent();
    for (int p = 0; p < 10; ++p) {
      Node& panel =
          Child(canvas, "Panel", {static_cast<float>(p % 5) * 115 + 58, p < 5 ? 243.0f : 81.0f}, {110, 155});
      panel.AddComponent<engine::CanvasGroup>();
      panel.AddComponent<engine::Image>().SetSprite("UI/Panel");
      for (int b = 0; b < 30; ++b) {
        Node& node =
            Child(panel, "Button", {static_cast<float>(b % 3) * 36 + 19, static_cast<float>(b / 3) * 15 + 8},
                  {34, 13});
        node.AddComponent<engine::Image>().SetSprite("UI/Button");
        node.AddComponent<engine::Button>().onClick.AddListener([this] { ++clicks; });
        Node& label = node.CreateChild("Label");
        ++nodes;
        label.FillParent();
        auto& text = label.AddComponent<engine::Text>();
        text.SetFontSize(6);
        text.SetAlignment(engine::TextAnchor::MiddleCenter);
        text.SetText("BUY " + std::to_string(b));
        text.raycastTarget = false;
      }
      for (int i = 0; i < 70; ++i) {
        Node& icon =
            Child(panel, "Icon", {static_cast<float>(i % 10) * 11 + 5, static_cast<float>(i / 10) * 11 + 5},
                  {10, 10});
        icon.localEulerAngles.z = static_cast<float>(i % 4) * 15;
        auto& image = icon.AddComponent<engine::Image>();
        image.SetSprite("Icons/Energy");
        image.color = {1, 0.5f, 0.5f, 0.9f};
      }
      for (int t = 0; t < 68; ++t) {
        Node& label = Child(panel, "Text", {55, static_cast<float>(t) * 2 + 10}, {100, 12});
        auto& text = label.AddComponent<engine::Text>();
        text.SetFontSize(5);
        text.SetText("Deal <color=#e40058>" + std::to_string(t) + "</color> damage to every enemy in line");
      }
    }
  }

  Node& Child(Node& parent, const char* name, Vec2 at, Vec2 size) {
    Node& node = parent.CreateChild(name);
    ++nodes;
    node.anchorMin = node.anchorMax = {0, 0};
    node.anchoredPosition = at;
    node.sizeDelta = size;
    return node;
  }

  // A pointer sweeping the canvas, crossing buttons, labels and gaps.
  Vec2 PointerAt(long long frame) const {
    const double t = static_cast<double>(frame) * 0.013;
    return {static_cast<float>(288 + 280 * std::sin(t * 1.7)),
            static_cast<float>(162 + 158 * std::sin(t * 2.3))};
  }
};

void Report(benchmark::State& state, const Screen& screen, long long allocations) {
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
  state.counters["nodes"] = screen.nodes;
  state.counters["commands"] = static_cast<double>(screen.list.Commands().size());
}

// The draw list alone.
void BM_BuildDrawList(benchmark::State& state) {
  Screen screen;
  for (int i = 0; i < 3; ++i) screen.context.BuildDrawList(screen.list);
  const long long before = static_cast<long long>(benchsupport::AllocationCount());
  for (auto _ : state) {
    screen.context.BuildDrawList(screen.list);
    benchmark::DoNotOptimize(screen.list.Commands().data());
  }
  Report(state, screen, static_cast<long long>(benchsupport::AllocationCount()) - before);
}

// One pointer move: the hit test, and enter and exit for what it crosses.
void BM_PointerHitTest(benchmark::State& state) {
  Screen screen;
  for (long long i = 0; i < 2000; ++i) screen.events.PointerMoved(screen.PointerAt(i));
  long long frame = 0;
  const long long before = static_cast<long long>(benchsupport::AllocationCount());
  for (auto _ : state) {
    screen.events.PointerMoved(screen.PointerAt(frame++));
    benchmark::DoNotOptimize(screen.events.GetHovered());
  }
  Report(state, screen, static_cast<long long>(benchsupport::AllocationCount()) - before);
}

// A whole UI frame: the pointer moves, the world steps (its input phase tests the pointer
// again), a click every 60 frames, and the draw list is built.
void BM_UiFrame(benchmark::State& state) {
  Screen screen;
  auto frameAt = [&](long long frame) {
    screen.events.PointerMoved(screen.PointerAt(frame));
    if (frame % 60 == 0) screen.events.PointerDown();
    if (frame % 60 == 1) screen.events.PointerUp();
    screen.world.Step(1.0 / 60);
    screen.context.BuildDrawList(screen.list);
  };
  long long frame = 0;
  for (; frame < 2000; ++frame) frameAt(frame);
  const long long before = static_cast<long long>(benchsupport::AllocationCount());
  for (auto _ : state) frameAt(frame++);
  Report(state, screen, static_cast<long long>(benchsupport::AllocationCount()) - before);
  benchmark::DoNotOptimize(screen.clicks);
}

}  // namespace

BENCHMARK(BM_BuildDrawList)
    ->Iterations(10000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PointerHitTest)
    ->Iterations(10000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiFrame)
    ->Iterations(10000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

/*
 * Plays tweens on a World's virtual clock and compares node values with results worked out by
 * hand. Step runs one frame of a given length and Advance moves the clock on by a span, so nothing
 * depends on real time. Tweens are made through the world's TweenManager, which returns handles
 * for changing, pausing, completing or killing them. The fixture gives each test a fresh world,
 * which is why the active counts at the end of a test can be exact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Node;
using engine::Tween;
using engine::TweenManager;
using engine::Vec2;
using engine::Vec3;
using engine::World;

constexpr double kFrame = 1.0 / 60.0;

// Stands in for a UI component with an alpha (an image, a text, a canvas group).
struct Fader : engine::Component {
  float alpha = 1;
};

// Runs `action` once, in its node's next Update.
struct Starter : engine::Component {
  std::function<void()> action;
  void Update() override {
    if (!action) return;
    // The action is moved out and cleared before it runs, so it runs once even if it sets a new
    // action on this component, and it is not overwritten while running.
    auto run = std::move(action);
    action = nullptr;
    run();
  }
};

Tween Fade(TweenManager& tweens, Fader& fader, float alpha, float duration) {
  // The lambdas hold a bare pointer, which does not keep the component alive. Passing the fader as
  // the target is what ties the tween to it, so that destroying the fader stops the tween and
  // Kill(fader) finds it.
  Fader* f = &fader;
  return tweens.To(
      fader, [f] { return f->alpha; }, [f](float a) { f->alpha = a; }, alpha, duration);
}

class TweenTest : public testing::Test {
 protected:
  // Must be declared before the two references below, which are initialised from it in order.
  World world;
  TweenManager& tweens = world.GetService<TweenManager>();
  Node& node = world.CreateNode("Card");
};

TEST_F(TweenTest, NodeTweensReachTheirEndsOnTheVirtualClock) {
  struct Case {
    const char* name;
    std::function<Tween(Node&)> start;
    std::function<bool(const Node&)> atEnd;
  };
  const std::vector<Case> cases = {
      {"anchored",
       [&](Node& n) {
         return tweens.MoveAnchored(n, {100, -40}, 0.3f);
       },
       [](const Node& n) {
         return n.anchoredPosition == Vec2{100, -40};
       }},
      {"anchored x", [&](Node& n) { return tweens.MoveAnchoredX(n, 12, 0.3f); },
       [](const Node& n) {
         return n.anchoredPosition == Vec2{12, 0};
       }},
      {"anchored y", [&](Node& n) { return tweens.MoveAnchoredY(n, -65, 0.3f); },
       [](const Node& n) {
         // Comparing the whole vector also shows that the axis not being moved stays at 0.
         return n.anchoredPosition == Vec2{0, -65};
       }},
      {"size",
       [&](Node& n) {
         return tweens.SizeTo(n, {30, 68}, 0.3f);
       },
       [](const Node& n) {
         return n.sizeDelta == Vec2{30, 68};
       }},
      {"uniform scale", [&](Node& n) { return tweens.ScaleTo(n, 1.1f, 0.3f); },
       [](const Node& n) {
         return n.localScale == Vec3{1.1f, 1.1f, 1.1f};
       }},
      {"rotation z", [&](Node& n) { return tweens.RotateTo(n, -30, 0.3f); },
       [](const Node& n) {
         return n.localEulerAngles == Vec3{0, 0, -30};
       }},
      {"euler",
       [&](Node& n) {
         // A Vec3 sets all three angles, whereas the plain number in the case above turns about z
         // alone.
         return tweens.RotateTo(n, Vec3{10, 20, 30}, 0.3f);
       },
       [](const Node& n) {
         return n.localEulerAngles == Vec3{10, 20, 30};
       }},
      {"local x", [&](Node& n) { return tweens.MoveLocalX(n, 50, 0.3f); },
       [](const Node& n) { return std::fabs(n.GetLocalPosition().x - 50) < 1e-3f; }},
      {"world",
       [&](Node& n) {
         return tweens.Move(n, {10, 20}, 0.3f);
       },
       [](const Node& n) {
         return (n.GetWorldPosition() - Vec2{10, 20}).Length() < 1e-3f;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new node for each case, so values left by an earlier case cannot make a later one pass.
    Node& target = world.CreateNode(c.name);
    int completed = 0;
    Tween tween = c.start(target).OnComplete([&] { ++completed; });
    // 0.29 of 0.3 seconds: the tween must still be running and short of its end. The 0.01 that
    // follows finishes it.
    world.Advance(0.29);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(c.atEnd(target));
    world.Advance(0.01);
    EXPECT_TRUE(c.atEnd(target));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completed, 1);
    // More time after the end must not call OnComplete a second time.
    world.Advance(0.1);
    EXPECT_EQ(completed, 1);
  }
  EXPECT_EQ(tweens.GetActiveCount(), 0u);
}

TEST_F(TweenTest, TweenStartsCountingInTheFrameAfterItIsMade) {
  node.AddComponent<Starter>().action = [&] { tweens.MoveAnchoredX(node, 60, 1.0f).SetEase(Ease::Linear); };
  world.Step(kFrame);
  EXPECT_EQ(node.anchoredPosition.x, 0) << "made during Update: it has not played yet";
  world.Advance(0.5);
  // Half of one second towards 60 is 30. Had the frame that made the tween counted as well, the
  // value would be 31.
  EXPECT_FLOAT_EQ(node.anchoredPosition.x, 30);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsTakenWhenTheTweenStarts) {
  Tween move = tweens.MoveAnchoredY(node, 110, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  world.Advance(0.25);
  EXPECT_EQ(node.anchoredPosition.y, 0);
  node.anchoredPosition.y = 10;  // changed while the tween waits
  world.Advance(0.25 + 0.5);
  // One second in all, less the 0.5 delay, leaves the tween half done: 10 + (110 - 10) * 0.5 = 60.
  // A start value taken when the tween was made would give 55.
  EXPECT_FLOAT_EQ(node.anchoredPosition.y, 60);
  EXPECT_TRUE(move.IsPlaying());

  // A fixed start value replaces the current one.
  Node& banner = world.CreateNode("Banner");
  banner.anchoredPosition.x = 500;
  tweens.MoveAnchoredX(banner, 0, 0.3f).From(30.0f).SetEase(Ease::Linear);
  world.Advance(0.15);
  // Halfway from 30 to 0. Starting from the current 500 would give 250.
  EXPECT_FLOAT_EQ(banner.anchoredPosition.x, 15);
}

TEST_F(TweenTest, EasesFollowTheirCurves) {
  struct Case {
    Ease ease;
    float half;  // value at t = 0.5
  };
  const float inSine = 1 - std::cos(engine::kPi / 4);
  // The In and Out forms of a curve mirror each other, so their midpoints add up to 1, as with
  // 0.25 and 0.75 for Quad. Back and Elastic leave the range 0 to 1 on purpose: InBack at its
  // midpoint puts a move to 100 at about -8.77, so eased values must not be clamped.
  const std::vector<Case> cases = {
      {Ease::Linear, 0.5f},         {Ease::InSine, inSine},        {Ease::OutSine, 1 - inSine},
      {Ease::InOutSine, 0.5f},      {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
      {Ease::InOutQuad, 0.5f},      {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
      {Ease::InOutCubic, 0.5f},     {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
      {Ease::InOutBack, 0.5f},      {Ease::OutElastic, 1.015625f}, {Ease::InElastic, -0.015625f},
      {Ease::OutBounce, 0.765625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    // Exact comparisons: a curve that only came close to 0 or 1 would leave a finished tween
    // slightly off its target.
    EXPECT_EQ(engine::EaseValue(c.ease, 0), 0);
    EXPECT_EQ(engine::EaseValue(c.ease, 1), 1);
    EXPECT_NEAR(engine::EaseValue(c.ease, 0.5f), c.half, 1e-5f);
    // Through a tween, at its midpoint.
    Node& target = world.CreateNode("Eased");
    tweens.MoveAnchoredX(target, 100, 1.0f).SetEase(c.ease);
    world.Step(0.5);
    EXPECT_NEAR(target.anchoredPosition.x, 100 * c.half, 1e-3f);
    world.Step(0.5);
    EXPECT_EQ(target.anchoredPosition.x, 100);
  }
}

TEST_F(TweenTest, LoopsRestartOrComeBack) {
  Node& restart = world.CreateNode("Restart");
  Node& yoyo = world.CreateNode("Yoyo");
  Node& forever = world.CreateNode("Forever");
  int restartDone = 0;
  tweens.MoveAnchoredX(restart, 100, 1.0f).SetEase(Ease::Linear).SetLoops(2).OnComplete([&] {
    ++restartDone;
  });
  tweens.MoveAnchoredX(yoyo, 100, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  // -1 loops without end, so this tween stops only when told to.
  Tween endless = tweens.RotateTo(forever, 90, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);

  world.Advance(0.25);
  EXPECT_FLOAT_EQ(restart.anchoredPosition.x, 25);
  EXPECT_FLOAT_EQ(yoyo.anchoredPosition.x, 25);
  world.Advance(1.0);  // 1.25 s: second cycle
  EXPECT_FLOAT_EQ(restart.anchoredPosition.x, 25);
  // A quarter into the second cycle, which runs backwards: 100 - 25 = 75.
  EXPECT_FLOAT_EQ(yoyo.anchoredPosition.x, 75);
  EXPECT_EQ(restartDone, 0);
  world.Advance(0.75);  // 2 s: both over
  EXPECT_EQ(restart.anchoredPosition.x, 100);
  EXPECT_EQ(yoyo.anchoredPosition.x, 0) << "an even number of yoyo cycles ends where it began";
  // OnComplete belongs to the whole tween, not to each cycle, so two loops call it once.
  EXPECT_EQ(restartDone, 1);

  world.Advance(10.625);  // 12.625 s: a quarter into cycle 25, on the way back
  EXPECT_TRUE(endless.IsActive());
  // 12.625 / 0.5 = 25.25 cycles. Counting from 0, cycle 25 is odd and runs from 90 back to 0, so a
  // quarter of the way is 90 * 0.75 = 67.5.
  EXPECT_NEAR(forever.localEulerAngles.z, 67.5f, 1e-3f);
  endless.Complete();  // at the end of the cycle it is in
  EXPECT_EQ(forever.localEulerAngles.z, 0);
  EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, KillByHandleOrTargetLeavesValuesWhereTheGameExpects) {
  int completed = 0;
  Tween move = tweens.MoveAnchoredX(node, 100, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  Tween scale = tweens.ScaleTo(node, 2.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  world.Advance(0.5);
  move.Kill();
  EXPECT_FLOAT_EQ(node.anchoredPosition.x, 50) << "a plain kill stops where it is";
  scale.Kill(true);
  EXPECT_EQ(node.localScale, (Vec3{2, 2, 2})) << "a kill with completion jumps to the end";
  // Only the kill with completion called OnComplete; the plain kill did not.
  EXPECT_EQ(completed, 1);
  world.Advance(1.0);
  EXPECT_FLOAT_EQ(node.anchoredPosition.x, 50);
  EXPECT_EQ(completed, 1);

  // An old handle never reaches the tween that reuses its slot.
  Tween next = tweens.MoveAnchoredY(node, 10, 1.0f);
  // This handle's tween is gone, so both calls must do nothing. If they reached the new tween, it
  // would jump to its end or loop for ever.
  move.Kill(true);
  move.SetLoops(-1);
  EXPECT_FALSE(move.IsActive());
  EXPECT_TRUE(next.IsActive());
  EXPECT_FALSE(Tween{}.IsActive());

  // By target: every tween of the node or component, and nothing else.
  Node& other = world.CreateNode("Other");
  auto& fader = node.AddComponent<Fader>();
  Tween fade = Fade(tweens, fader, 0, 1.0f).OnComplete([&] { ++completed; });
  Tween elsewhere = tweens.MoveAnchoredX(other, 100, 1.0f);
  EXPECT_TRUE(tweens.IsTweening(node));
  // A component's tween does not count as one of its node. The fade therefore survives this call,
  // and the result, the number of tweens killed, is 1.
  EXPECT_EQ(tweens.Kill(node), 1);
  EXPECT_FALSE(next.IsActive());
  EXPECT_TRUE(fade.IsActive());
  EXPECT_EQ(tweens.Kill(fader, true), 1);
  EXPECT_EQ(fader.alpha, 0);
  // The kill with completion on the fader added the second call; killing by node added none.
  EXPECT_EQ(completed, 2);
  EXPECT_FALSE(tweens.IsTweening(node));
  EXPECT_TRUE(elsewhere.IsActive());
  // What remains is the tween on the other node.
  EXPECT_EQ(tweens.GetActiveCount(), 1u);
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenSilently) {
  auto& fader = node.AddComponent<Fader>();
  int calls = 0;
  tweens.MoveAnchoredX(node, 100, 1.0f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
  Fade(tweens, fader, 0, 1.0f).OnComplete([&] { ++calls; });
  tweens.PunchScale(node, {0.1f, 0.1f, 0}, 1.0f);

  // A tween on a living node linked to a component elsewhere stops with that component.
  Node& label = world.CreateNode("Label");
  Node& owner = world.CreateNode("Owner");
  auto& ownerFader = owner.AddComponent<Fader>();
  Tween linked = tweens.MoveAnchoredY(label, 50, 1.0f).SetLink(ownerFader).OnComplete([&] { ++calls; });
  // A delayed call has no node of its own, so the link is what cancels it. It is due at 0.5 and
  // its owner goes after 0.25.
  Tween delayed = tweens.DelayedCall(0.5f, [&] { ++calls; }).SetLink(ownerFader);

  world.Advance(0.25);
  const int before = calls;
  world.Destroy(node);
  world.Destroy(ownerFader);
  // Destroy takes effect at the end of a frame, so the node's tween still updates once here, even
  // with no time passing. That is the one extra call expected below.
  world.Step(0);  // destruction happens at the end of this frame
  const float labelY = label.anchoredPosition.y;
  world.Advance(2.0);
  EXPECT_EQ(calls, before + 1) << "only the update of the frame in which the node was still alive";
  EXPECT_FALSE(linked.IsActive());
  EXPECT_FALSE(delayed.IsActive());
  EXPECT_EQ(label.anchoredPosition.y, labelY);
  // Also covers the fade and the punch, which went with the node without being killed by hand.
  EXPECT_EQ(tweens.GetActiveCount(), 0u);
}

TEST_F(TweenTest, PunchAndShakeEndExactlyAtRest) {
  struct Case {
    const char* name;
    std::function<Tween(Node&)> start;
    // Measured against the rest values set in the loop below: scale 1.3, angle 7 and position (3,
    // 4). Change them together.
    std::function<float(const Node&)> offset;  // signed distance from rest along the motion
    float reach;                               // the punch or the strength
  };
  const std::vector<Case> cases = {
      {"punch scale",
       [&](Node& n) {
         return tweens.PunchScale(n, {0.1f, 0.1f, 0}, 0.2f, 10, 1);
       },
       [](const Node& n) { return n.localScale.x - 1.3f; }, 0.1f},
      {"punch rotation", [&](Node& n) { return tweens.PunchRotation(n, 2.5f, 0.2f, 20, 1); },
       [](const Node& n) { return n.localEulerAngles.z - 7; }, 2.5f},
      {"punch position",
       [&](Node& n) {
         return tweens.PunchAnchored(n, {0, 8}, 0.5f, 10, 0.5f);
       },
       [](const Node& n) { return n.anchoredPosition.y - 4; }, 8},
      {"shake position", [&](Node& n) { return tweens.ShakeAnchored(n, 0.3f, 2, 10, 90, true); },
       [](const Node& n) {
         return (n.anchoredPosition - Vec2{3, 4}).Length();
       },
       2 * std::sqrt(2.0f)},
      {"shake rotation", [&](Node& n) { return tweens.ShakeRotation(n, 0.2f, 1.5f, 20, 90, false); },
       [](const Node& n) { return n.localEulerAngles.z - 7; }, 1.5f},
  };
  // Shakes draw random numbers; a fixed seed makes every run take the same path.
  engine::Random::Seed(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int ending = 0; ending < 3; ++ending) {  // played out, killed, completed
      Node& n = world.CreateNode(c.name);
      n.localScale = {1.3f, 1.3f, 1.3f};
      n.localEulerAngles = {0, 0, 7};
      n.anchoredPosition = {3, 4};
      const Vec2 restPosition = n.anchoredPosition;
      const Vec3 restScale = n.localScale;
      const Vec3 restAngles = n.localEulerAngles;
      Tween tween = c.start(n);
      float first = 0, largest = 0;
      // Six frames are 0.1 seconds, less than the shortest duration of 0.2, so the tween is still
      // running when one of the three endings is applied.
      for (int frame = 0; frame < 6; ++frame) {
        world.Step(kFrame);
        const float offset = c.offset(n);
        // Keeps the first offset that is not zero, so a frame without movement does not hide the
        // direction of the punch.
        if (first == 0) first = offset;
        largest = std::max(largest, std::fabs(offset));
        n.localEulerAngles.x = 15;  // a tilt set by someone else between frames
      }
      // The lower bound proves that the node really moved; the upper one leaves a little room for
      // rounding.
      EXPECT_GT(largest, 0.2f * c.reach);
      EXPECT_LE(largest, c.reach * 1.0001f);
      if (std::string(c.name).starts_with("punch")) {
        EXPECT_GT(first, 0) << "a punch goes out first";
      }
      if (ending == 0) world.Advance(1.0);
      // Unlike a plain kill of a move, which stops where it is, this must put the node back at
      // rest. Otherwise an interrupted punch would leave it displaced.
      if (ending == 1) tween.Kill();
      if (ending == 2) tween.Complete();
      EXPECT_FALSE(tween.IsActive());
      EXPECT_EQ(n.anchoredPosition, restPosition);
      EXPECT_EQ(n.localScale, restScale);
      EXPECT_EQ(n.localEulerAngles.z, restAngles.z);
      EXPECT_EQ(n.localEulerAngles.x, 15) << "a punch about z leaves the other angles alone";
    }
  }
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensOnly) {
  Node& menu = world.CreateNode("Menu");
  bool timerRan = false;
  tweens.MoveAnchoredX(node, 100, 1.0f).SetEase(Ease::Linear);
  Tween real = tweens.MoveAnchoredX(menu, 100, 1.0f).SetEase(Ease::Linear).SetUnscaled();
  tweens.DelayedCall(0.5f, [&] { timerRan = true; }).SetUnscaled();
  world.Advance(0.25);
  world.SetTimeScale(0);
  world.Advance(0.5);
  // Advance counts real seconds. At scale 0 the scaled tween keeps the 25 it had, while the
  // unscaled one goes on to 0.75 of its second.
  EXPECT_FLOAT_EQ(node.anchoredPosition.x, 25);
  EXPECT_FLOAT_EQ(menu.anchoredPosition.x, 75);
  EXPECT_TRUE(timerRan);
  world.SetTimeScale(0.5f);
  world.Advance(0.5);
  // Half a second at scale 0.5 adds 0.25, taking it from 25 to 50. The unscaled tween has passed
  // its full second and is done.
  EXPECT_FLOAT_EQ(node.anchoredPosition.x, 50);
  EXPECT_EQ(menu.anchoredPosition.x, 100);
  EXPECT_FALSE(real.IsActive());

  // The game's speed hurries scaled tweens only, and a pause still holds them.
  world.SetTimeScale(1);
  world.SetSpeed(3);
  Node& fast = world.CreateNode("Fast");
  tweens.MoveAnchoredX(fast, 90, 0.3f).SetEase(Ease::Linear);
  Tween steady = tweens.MoveAnchoredY(fast, 90, 0.3f).SetEase(Ease::Linear).SetUnscaled();
  world.Advance(0.05);
  // 0.05 seconds at speed 3 count as 0.15, half of 0.3, hence 45. The unscaled tween sees 0.05, a
  // sixth, hence 15.
  EXPECT_FLOAT_EQ(fast.anchoredPosition.x, 45);
  EXPECT_FLOAT_EQ(fast.anchoredPosition.y, 15);
  world.SetTimeScale(0);
  world.Advance(0.05);
  // The speed is still 3 here, so a time scale of 0 wins over it.
  EXPECT_FLOAT_EQ(fast.anchoredPosition.x, 45);
  steady.Kill();
  world.SetTimeScale(1);
  world.SetSpeed(1);

  // Paused tweens hold still on either clock.
  Tween held = tweens.MoveAnchoredY(menu, 100, 1.0f).SetUnscaled();
  held.Pause();
  world.Advance(0.5);
  EXPECT_EQ(menu.anchoredPosition.y, 0);
  EXPECT_FALSE(held.IsPlaying());
  held.Play();
  // The tween did not move while paused, so it gets its full second after Play.
  world.Advance(1.0);
  EXPECT_EQ(menu.anchoredPosition.y, 100);
}

}  // namespace

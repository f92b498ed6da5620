/*
 * Plays sequences of tweens on a world's clock and checks their timing, callback order, loops,
 * early endings and the children they refuse. The fixture's helpers make linear tweens, so a value
 * at a given moment can be worked out by hand, and callbacks write names into a shared log whose
 * order is then compared. A sequence has to be built in full before the clock moves, because it
 * takes no more children once it has started.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Node;
using engine::Sequence;
using engine::Tween;
using engine::TweenManager;
using engine::Vec2;
using engine::Vec3;
using engine::World;

struct Fader : engine::Component {
  float alpha = 0;
};

class SequenceTest : public testing::Test {
 protected:
  // The getter and setter hold a bare pointer to the component. It is also passed as the target,
  // which ties the tween to its lifetime.
  Tween Fade(float alpha, float duration) {
    Fader* f = &fader;
    return tweens
        .To(
            fader, [f] { return f->alpha; }, [f](float a) { f->alpha = a; }, alpha, duration)
        .SetEase(Ease::Linear);
  }
  Tween MoveX(Node& n, float x, float duration) {
    return tweens.MoveAnchoredX(n, x, duration).SetEase(Ease::Linear);
  }
  Tween MoveY(Node& n, float y, float duration) {
    return tweens.MoveAnchoredY(n, y, duration).SetEase(Ease::Linear);
  }
  // The text is captured by value, so the callback can outlive the string it was made from; the
  // log is reached through the fixture.
  std::function<void()> Note(std::string what) {
    return [this, what] { log.push_back(what); };
  }

  // Must stay first: the members below are references into this world and are initialised from it
  // in order.
  World world;
  TweenManager& tweens = world.GetService<TweenManager>();
  Node& banner = world.CreateNode("Banner");
  Node& text = banner.CreateChild("Text");
  Fader& fader = banner.AddComponent<Fader>();
  std::vector<std::string> log;
};

TEST_F(SequenceTest, PlaysChildrenAndCallbacksInTimelineOrder) {
  // The wave banner: fade in while the text slides and the height grows; hold; fade out while the
  // text slides on and the height shrinks; hide.
  text.anchoredPosition.x = 30;
  Sequence show = tweens.NewSequence();
  // Append puts a child at the end of the timeline and Join starts one together with the last
  // appended child. The fade in fills 0 to 0.3, the hold lasts to 1.3 and the fade out to 1.6.
  // InsertCallback takes a time from the start and leaves the length alone.
  show.AppendCallback(Note("shown"))
      .Append(Fade(1, 0.3f))
      .Join(MoveX(text, 0, 0.3f).OnComplete(Note("text in")))
      .Join(tweens.SizeTo(banner, {200, 68}, 0.2f).SetEase(Ease::Linear))
      .AppendInterval(1.0f)
      .Append(Fade(0, 0.3f))
      .Join(MoveX(text, -30, 0.3f))
      .Join(tweens.SizeTo(banner, {200, 0}, 0.3f))
      .InsertCallback(0.1f, Note("at 0.1"))
      .AppendCallback(Note("hidden"));
  show.OnComplete(Note("done"));
  // Set after the children are made, which is early enough: a tween reads its start value when it
  // begins to play.
  banner.sizeDelta = {200, 0};
  EXPECT_FLOAT_EQ(show.GetDuration(), 1.6f);

  world.Advance(0.15);
  EXPECT_EQ(log, (std::vector<std::string>{"shown", "at 0.1"}));
  // At 0.15 s the fade and the slide are half way, 0.5 and 15. The height takes 0.2 s, so it is at
  // three quarters: 68 * 0.75 = 51.
  EXPECT_FLOAT_EQ(fader.alpha, 0.5f);
  EXPECT_FLOAT_EQ(text.anchoredPosition.x, 15);
  EXPECT_FLOAT_EQ(banner.sizeDelta.y, 51);
  world.Advance(0.35);  // 0.5 s: holding
  // Compared exactly: a finished child has to sit on its end value, not close to it.
  EXPECT_EQ(fader.alpha, 1);
  EXPECT_EQ(text.anchoredPosition.x, 0);
  EXPECT_EQ(banner.sizeDelta.y, 68);
  EXPECT_EQ(log.back(), "text in");
  world.Advance(0.95);  // 1.45 s: half way out; the fade out started from the faded-in value
  EXPECT_FLOAT_EQ(fader.alpha, 0.5f);
  EXPECT_FLOAT_EQ(text.anchoredPosition.x, -15);
  world.Advance(0.15);
  EXPECT_EQ(fader.alpha, 0);
  EXPECT_EQ(text.anchoredPosition.x, -30);
  EXPECT_EQ(banner.sizeDelta.y, 0);
  // The callback at the very end of the timeline runs before the sequence's own OnComplete.
  EXPECT_EQ(log, (std::vector<std::string>{"shown", "at 0.1", "text in", "hidden", "done"}));
  EXPECT_FALSE(show.IsActive());
}

TEST_F(SequenceTest, RestartLoopsRewindEveryChildAndYoyoPlaysBack) {
  Node& restart = world.CreateNode("Restart");
  Node& yoyo = world.CreateNode("Yoyo");
  Sequence a = tweens.NewSequence();
  a.AppendCallback(Note("a starts")).Append(MoveX(restart, 100, 1)).Append(MoveY(restart, 100, 1));
  a.AppendCallback(Note("a ends"));
  a.SetLoops(2);
  Sequence b = tweens.NewSequence();
  b.Append(MoveX(yoyo, 100, 1)).Append(MoveY(yoyo, 100, 1)).AppendCallback(Note("b"));
  b.SetLoops(2, LoopType::Yoyo);

  // A cycle lasts 2 s, so this is 0.5 s into the second. The restarting sequence is half way
  // through x again with y rewound. The yoyo one undoes its last child first: y is back at 50
  // while x still holds 100.
  world.Advance(2.5);
  EXPECT_FLOAT_EQ(restart.anchoredPosition.x, 50);
  EXPECT_EQ(restart.anchoredPosition.y, 0) << "the second cycle starts from the very beginning";
  EXPECT_EQ(yoyo.anchoredPosition.x, 100);
  EXPECT_FLOAT_EQ(yoyo.anchoredPosition.y, 50);
  world.Advance(1.5);
  EXPECT_EQ(restart.anchoredPosition, (Vec2{100, 100}));
  EXPECT_EQ(yoyo.anchoredPosition, (Vec2{0, 0}));
  auto count = [&](const char* what) { return std::count(log.begin(), log.end(), what); };
  EXPECT_EQ(count("a starts"), 2) << "each cycle runs its callbacks from the start";
  EXPECT_EQ(count("a ends"), 2);
  EXPECT_EQ(count("b"), 1) << "callbacks run going forward only";

  // Endless: still going after many cycles, each with its callback.
  log.clear();
  Node& pulse = world.CreateNode("Pulse");
  Sequence forever = tweens.NewSequence();
  forever.Append(tweens.ScaleTo(pulse, 1.2f, 0.25f)).Append(tweens.ScaleTo(pulse, 1.0f, 0.25f));
  forever.AppendCallback(Note("beat")).SetLoops(-1);
  // A cycle lasts 0.5 s, so 10.1 s holds 20 whole ones. The extra 0.1 s keeps rounding from
  // costing the last beat.
  world.Advance(10.1);
  EXPECT_TRUE(forever.IsActive());
  EXPECT_EQ(log.size(), 20u);
}

TEST_F(SequenceTest, KillCompleteAndDestroyedTargetsInsideASequence) {
  Node& card = world.CreateNode("Card");
  Sequence pop = tweens.NewSequence();
  pop.Append(MoveX(card, 100, 1))
      .Join(tweens.PunchRotation(card, 2.5f, 1, 20, 1))
      .AppendCallback(Note("end"))
      .Append(MoveY(card, 40, 1));
  pop.OnComplete(Note("done"));
  // Both joined children are in motion here, so the kill has to treat each in its own way.
  world.Advance(0.33);
  EXPECT_NE(card.localEulerAngles.z, 0);
  pop.Kill();
  EXPECT_FLOAT_EQ(card.anchoredPosition.x, 33) << "moves stop where they are";
  EXPECT_EQ(card.localEulerAngles.z, 0) << "the punch goes back to rest";
  EXPECT_TRUE(log.empty());

  // Complete runs what is left, in order, and leaves every child at its end.
  Sequence again = tweens.NewSequence();
  again.Append(MoveX(card, 0, 1)).AppendCallback(Note("end")).Append(MoveY(card, 40, 1));
  again.OnComplete(Note("done"));
  world.Advance(0.5);
  // The y move has not begun at 0.5 s. Complete must still bring it to its end and run the
  // callback that lies before it.
  again.Complete();
  EXPECT_EQ(card.anchoredPosition, (Vec2{0, 40}));
  EXPECT_EQ(log, (std::vector<std::string>{"end", "done"}));

  // Killing a node's tweens stops that child only; the sequence plays on.
  log.clear();
  Node& other = world.CreateNode("Other");
  Sequence both = tweens.NewSequence();
  both.Append(MoveX(card, 50, 1)).Join(MoveX(other, 50, 1)).AppendCallback(Note("both"));
  world.Advance(0.5);
  // The returned count is the number of tweens stopped, here the one child that moves the card.
  EXPECT_EQ(tweens.Kill(card), 1);
  world.Advance(0.6);
  // Killed half way from 0 to 50, while the sequence went on past its 1 s end and ran its
  // callback.
  EXPECT_FLOAT_EQ(card.anchoredPosition.x, 25);
  EXPECT_EQ(other.anchoredPosition.x, 50);
  EXPECT_EQ(log, (std::vector<std::string>{"both"}));

  // A destroyed child target is skipped; a destroyed link stops the whole sequence silently.
  log.clear();
  auto& owner = card.AddComponent<Fader>();
  Sequence linked = tweens.NewSequence();
  linked.Append(MoveX(other, 0, 1)).Join(MoveY(card, 0, 1)).AppendCallback(Note("linked"));
  // The link is a component on the card, so destroying the card takes the link away too.
  linked.SetLink(owner);
  world.Advance(0.5);
  world.Destroy(card);
  world.Step(0);  // the card goes at the end of this frame
  world.Advance(1.0);
  EXPECT_FALSE(linked.IsActive());
  // Half way from 50 to 0 when the link went. The further second must not move it, although this
  // node is still alive.
  EXPECT_FLOAT_EQ(other.anchoredPosition.x, 25);
  EXPECT_TRUE(log.empty());

  Node& third = world.CreateNode("Third");
  Node& doomed = world.CreateNode("Doomed");
  Sequence skip = tweens.NewSequence();
  skip.Append(MoveX(doomed, 10, 0.5f)).Append(MoveX(third, 10, 0.5f)).AppendCallback(Note("skip"));
  // Destroyed before its tween has played; the child after it must still run to its end.
  world.Destroy(doomed);
  world.Advance(1.0);
  EXPECT_EQ(third.anchoredPosition.x, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"skip"}));
  // Counts what the blocks above left behind too: a killed, completed or unlinked sequence must
  // not stay in the manager.
  EXPECT_EQ(tweens.GetActiveCount(), 0u);
}

TEST_F(SequenceTest, CallbacksMayKillOrCompleteTheirOwnSequence) {
  Node& card = world.CreateNode("Card");
  // Declared before it is filled, since its own callback captures the variable by reference and
  // kills it from inside.
  Sequence stop;
  stop = tweens.NewSequence();
  stop.Append(MoveX(card, 10, 0.1f))
      .AppendCallback([&] {
        log.push_back("stop");
        // The next callback lies at the same moment on the timeline, so the kill must take effect
        // at once, not at the end of the frame.
        stop.Kill();
      })
      .AppendCallback(Note("never"))
      .Append(MoveY(card, 10, 0.1f));
  Sequence finish;
  finish = tweens.NewSequence();
  finish.AppendCallback([&] {
    log.push_back("finish");
    // Completing from inside a callback runs the rest of the timeline, but must not run this
    // callback a second time.
    finish.Complete();
  });
  finish.Append(tweens.ScaleTo(card, 2.0f, 1)).AppendCallback(Note("finished")).OnComplete(Note("done"));
  // A completion that chains the next move of the same node.
  tweens.RotateTo(card, 90, 0.1f).OnComplete([&] {
    // Starts a tween of the same node and value while the first one is still finishing.
    tweens.RotateTo(card, 0, 0.1f).OnComplete(Note("back"));
  });

  world.Advance(0.5);
  // "finish" sits at time zero and pulls its whole sequence forward. "stop" comes at 0.1 s, and
  // "back" after two rotations of 0.1 s.
  EXPECT_EQ(log, (std::vector<std::string>{"finish", "finished", "done", "stop", "back"}));
  EXPECT_EQ(card.anchoredPosition, (Vec2{10, 0}));
  EXPECT_EQ(card.localScale, (Vec3{2, 2, 2}));
  EXPECT_EQ(card.localEulerAngles.z, 0);
  EXPECT_FALSE(stop.IsActive());
  EXPECT_FALSE(finish.IsActive());
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
  Node& letter = world.CreateNode("Letter");
  letter.localScale = {0, 0, 0};
  Sequence inner = tweens.NewSequence();
  inner.Append(tweens.ScaleTo(letter, 0.75f, 0.2f).SetEase(Ease::Linear)).AppendCallback(Note("inner"));
  Sequence outer = tweens.NewSequence();
  // The inner sequence fills 0.1 to 0.3 s of the parent, so one parent cycle lasts 0.3 s.
  outer.AppendInterval(0.1f).Append(inner).AppendCallback(Note("outer"));
  outer.SetLoops(2, LoopType::Yoyo);
  world.Advance(0.2);
  // At 0.2 s the scaling is half way: 0.75 / 2 = 0.375.
  EXPECT_FLOAT_EQ(letter.localScale.x, 0.375f);
  world.Advance(0.1);
  EXPECT_EQ(letter.localScale.x, 0.75f);
  EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer"}));
  world.Advance(0.1);  // on the way back
  // At 0.4 s the parent has played back 0.1 s to its 0.2 s mark, so the nested child must run
  // backward too.
  EXPECT_FLOAT_EQ(letter.localScale.x, 0.375f);
  world.Advance(0.2);
  EXPECT_EQ(letter.localScale.x, 0);
  EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, RefusesChildrenItCannotLayOut) {
  std::vector<std::string> errors;
  auto previous =
      engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { errors.emplace_back(line); });
  Node& card = world.CreateNode("Card");
  Tween running = MoveX(card, 10, 1);
  // The step makes the tween start, which is what bars it from a sequence.
  world.Step(0.1);
  Sequence late = tweens.NewSequence();
  late.Append(running);
  Tween child = MoveY(card, 10, 1);
  late.Append(child);
  Sequence other = tweens.NewSequence();
  other.Append(child);
  // Starts `late`, so the next Append is refused for the sequence's sake, not the child's.
  world.Step(0.1);
  late.Append(MoveY(card, 20, 1));
  Tween endless = tweens.ScaleTo(card, 2.0f, 0.5f).SetLoops(-1);
  Sequence lone = tweens.NewSequence();
  lone.Append(endless);
  // Restored before the assertions: the sink refers to the local vector, and a failing ASSERT
  // would leave the test at once.
  engine::Log::SetSink(previous);

  ASSERT_EQ(errors.size(), 4u);
  EXPECT_EQ(errors[0], "Cannot add a tween that has already started to a sequence");
  EXPECT_EQ(errors[1], "Cannot add a tween that is already in a sequence");
  EXPECT_EQ(errors[2], "Cannot add a tween to a sequence that has already started");
  EXPECT_EQ(errors[3], "A tween inside a sequence cannot loop forever; it plays once");
  // The refused children add nothing to the length. The endless one below is accepted but counted
  // as a single 0.5 s pass.
  EXPECT_FLOAT_EQ(late.GetDuration(), 1);
  EXPECT_FLOAT_EQ(lone.GetDuration(), 0.5f);
  EXPECT_TRUE(running.IsActive()) << "a refused tween plays on by itself";
}

}  // namespace

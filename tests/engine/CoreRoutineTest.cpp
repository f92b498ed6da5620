/*
 * Runs coroutine sequences on a World whose clock the tests move by hand, and checks in which
 * frame, in what order and whether they resume. StartRoutine runs a body up to its first wait;
 * Step makes one frame and Advance covers a span in frames, and both resume the sequences whose
 * wait is over. The bodies record what happened in their component's fields or in a caller's list.
 * A sequence belongs to the component that started it and ends when that component stops it, is
 * disabled or is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace {

using engine::Routine;
using engine::World;

struct Sequencer : engine::Behaviour {
  // Holds times from two clocks: WaitThenMark adds scaled game time, RealtimeThenMark unscaled
  // time. Compare an entry only with a start read from the same clock.
  std::vector<double> resumedAt;
  int steps = 0;
  bool finished = false;

  Routine WaitThenMark(double seconds) {
    co_await engine::Wait(seconds);
    resumedAt.push_back(engine::Time::time());
    finished = true;
  }
  Routine RealtimeThenMark(double seconds) {
    co_await engine::WaitRealtime(seconds);
    resumedAt.push_back(engine::Time::unscaledTime());
  }
  Routine Loop() {
    for (;;) {
      ++steps;
      co_await engine::NextFrame();
    }
  }
  Routine Child() {
    co_await engine::Wait(0.1);
    ++steps;
  }
  Routine Parent() {
    co_await Child();
    co_await Child();
    finished = true;
  }
  // The list is held by reference across both waits, so it must outlive the sequence.
  Routine FixedThenEnd(std::vector<std::string>& order) {
    co_await engine::FixedStep();
    order.push_back("fixed");
    co_await engine::EndOfFrame();
    order.push_back("end");
  }
  Routine StopsItself() {
    ++steps;
    // Stopping from inside doesn't cut the body short here: it runs on to the next co_await and is
    // not resumed from there.
    StopAllRoutines();
    co_await engine::NextFrame();
    ++steps;  // never reached
  }
};

class RoutineTest : public testing::Test {
 protected:
  World world;
  // Initialised from world, so it has to stay declared after it.
  Sequencer& seq = world.CreateNode("Seq").AddComponent<Sequencer>();
};

TEST_F(RoutineTest, WaitResumesInFirstFrameAtOrAfterItsTime) {
  const double frame = 1.0 / 60.0;
  seq.StartRoutine(seq.WaitThenMark(0.2));
  world.Advance(0.19, frame);
  EXPECT_TRUE(seq.resumedAt.empty());
  world.Advance(0.2, frame);
  ASSERT_EQ(seq.resumedAt.size(), 1u);
  // The small allowance below 0.2 is for rounding as frames of 1/60 s are added up.
  EXPECT_GE(seq.resumedAt[0], 0.2 - 1e-6);
  EXPECT_LT(seq.resumedAt[0], 0.2 + frame);
  EXPECT_EQ(world.GetRoutineCount(), 0u);

  // With uneven frames the first frame past the deadline resumes it.
  Sequencer& other = world.CreateNode("Other").AddComponent<Sequencer>();
  // The clock has already run for the first half of the test, so the wait is measured from here:
  // 0.15 + 0.04 = 0.19 s is too early, and the next frame ends at 0.24 s.
  const double start = engine::Time::time();
  other.StartRoutine(other.WaitThenMark(0.2));
  world.Step(0.15);
  world.Step(0.04);
  EXPECT_TRUE(other.resumedAt.empty());
  world.Step(0.05);
  ASSERT_EQ(other.resumedAt.size(), 1u);
  EXPECT_NEAR(other.resumedAt[0] - start, 0.24, 1e-9);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsOnly) {
  seq.StartRoutine(seq.WaitThenMark(0.1));
  Sequencer& real = world.CreateNode("Real").AddComponent<Sequencer>();
  real.StartRoutine(real.RealtimeThenMark(0.1));
  world.SetTimeScale(0);
  world.Advance(1.0);
  EXPECT_TRUE(seq.resumedAt.empty());
  EXPECT_EQ(real.resumedAt.size(), 1u);
  world.SetTimeScale(1);
  // The scaled wait still has its whole 0.1 s to go, as no game time passed during the frozen
  // second.
  world.Advance(0.2);
  EXPECT_EQ(seq.resumedAt.size(), 1u);
}

// The game's speed multiplies the time scale: a pause (scale 0) holds at any speed, and real-time
// waits keep real time.
TEST_F(RoutineTest, SpeedRunsScaledTimeFasterAndComposesWithThePause) {
  struct Fixed : engine::Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  Fixed& fixed = world.CreateNode("Fixed").AddComponent<Fixed>();
  Sequencer& real = world.CreateNode("Real").AddComponent<Sequencer>();
  world.Advance(0.1);
  // Fixed steps in 0.1 s at speed 1, the measure for the same span at speed 3 below.
  const int stepsAtOne = fixed.steps;
  world.SetSpeed(3);
  const double start = world.GetTime().time;
  const double realStart = world.GetTime().unscaledTime;
  seq.StartRoutine(seq.WaitThenMark(0.3));
  real.StartRoutine(real.RealtimeThenMark(0.3));

  world.SetTimeScale(0);
  world.Advance(0.5);
  EXPECT_TRUE(seq.resumedAt.empty()) << "paused at 3x";
  EXPECT_EQ(world.GetTime().time, start);
  EXPECT_EQ(real.resumedAt.size(), 1u) << "real time ran on under the pause";
  EXPECT_NEAR(real.resumedAt[0] - realStart, 0.3, 0.02);

  world.SetTimeScale(1);
  EXPECT_EQ(engine::Time::timeScale(), 1) << "the pause keeps its own value";
  EXPECT_EQ(engine::Time::speed(), 3);
  const int stepsBefore = fixed.steps;
  world.Advance(0.1);
  ASSERT_EQ(seq.resumedAt.size(), 1u) << "0.3 s of game time in 0.1 s";
  EXPECT_NEAR(seq.resumedAt[0] - start, 0.3, 1e-6);
  EXPECT_EQ(fixed.steps - stepsBefore, 3 * stepsAtOne) << "fixed steps keep their length and come faster";

  world.SetSpeed(0);
  // Zero gives a speed of 1, not the 3 that was set before.
  EXPECT_EQ(world.GetTime().speed, 1) << "no speed stops the game; only the pause does";
}

struct Orderly : engine::Behaviour {
  std::vector<std::string>* order = nullptr;
  // Left at its default by the test, which WaitFor treats as a sequence that has already ended.
  engine::RoutineHandle awaited;
  // The name is taken by value so that the suspended coroutine keeps its own copy; the string made
  // for the call is gone by the time the wait ends.
  Routine Mark(std::string name, double seconds) {
    co_await engine::Wait(seconds);
    order->push_back(name);
  }
  // Starts a sequence that waits for one already ended: it wakes at the end of the same pass.
  Routine Spawner() {
    co_await engine::Wait(0.1);
    order->push_back("spawner");
    StartRoutine(Follower());
  }
  Routine Follower() {
    co_await engine::WaitFor(awaited);
    order->push_back("follower");
  }
  Routine Fixed(int& count) {
    for (;;) {
      // Waits again after each count, so one long frame that holds several fixed steps resumes it
      // once for each.
      co_await engine::FixedStep();
      ++count;
    }
  }
};

TEST_F(RoutineTest, SequencesWakeInStartOrderAndOnTimeWhateverEndedBefore) {
  std::vector<std::string> order;
  Orderly& a = world.CreateNode("A").AddComponent<Orderly>();
  a.order = &order;
  // "late" is started before "first" but is due after it, so wake times decide between frames, and
  // start order only among those due in the same one.
  const engine::RoutineHandle early = a.StartRoutine(a.Mark("early", 0.05));
  a.StartRoutine(a.Mark("late", 0.3));
  a.StartRoutine(a.Spawner());
  a.StartRoutine(a.Mark("same", 0.1));
  a.StartRoutine(a.Mark("first", 0.2));
  a.StopRoutine(early);  // the earliest wait goes; the others keep their own times
  // Four frames, to 0.08 s, so that the single Step after it lands on the 0.1 s deadline. The
  // later pairs do the same for 0.2 and 0.3 s.
  world.Advance(0.1 - 0.02, 0.02);
  EXPECT_TRUE(order.empty());
  world.Step(0.02);
  // "follower" was started while this pass was running, yet comes after "same", which was already
  // due.
  EXPECT_EQ(order, (std::vector<std::string>{"spawner", "same", "follower"}));
  world.Advance(0.1 - 0.02, 0.02);
  EXPECT_EQ(order.size(), 3u);
  world.Step(0.02);
  EXPECT_EQ(order.back(), "first");
  world.Advance(0.08, 0.02);
  EXPECT_EQ(order.back(), "first");
  world.Step(0.02);
  EXPECT_EQ(order.back(), "late");
  EXPECT_EQ(world.GetRoutineCount(), 0u);

  // A fixed-step waiter started between frames counts every fixed step from then on.
  int steps = 0;
  world.Advance(0.5, 0.1);
  a.StartRoutine(a.Fixed(steps));
  world.Step(0.1);
  // A 0.1 s frame holds five fixed steps of 0.02 s. The next two frames of 0.01 s make up one more
  // between them, in the second.
  EXPECT_EQ(steps, 5);
  world.Step(0.01);
  EXPECT_EQ(steps, 5);
  world.Step(0.01);
  EXPECT_EQ(steps, 6);
}

TEST_F(RoutineTest, AwaitedSequencesRunInPlace) {
  seq.StartRoutine(seq.Parent());
  // The children run one after the other, ending at about 0.1 s and 0.2 s, so 0.15 s falls inside
  // the second and 0.25 s is past both.
  world.Advance(0.15);
  EXPECT_EQ(seq.steps, 1);
  EXPECT_FALSE(seq.finished);
  world.Advance(0.1);
  EXPECT_EQ(seq.steps, 2);
  EXPECT_TRUE(seq.finished);
  EXPECT_EQ(world.GetRoutineCount(), 0u);
}

TEST_F(RoutineTest, FixedStepAndEndOfFrameResumeAtTheirPlaces) {
  std::vector<std::string> order;
  seq.StartRoutine(seq.FixedThenEnd(order));
  world.Step(0.01);  // no fixed step in this frame
  EXPECT_TRUE(order.empty());
  world.Step(0.01);
  EXPECT_EQ(order, (std::vector<std::string>{"fixed", "end"}));
}

TEST_F(RoutineTest, StopOneAndStopAll) {
  engine::RoutineHandle loop = seq.StartRoutine(seq.Loop());
  seq.StartRoutine(seq.WaitThenMark(0.5));
  world.Advance(0.1, 0.05);
  // One pass made by StartRoutine itself, then one for each of the two 0.05 s frames.
  EXPECT_EQ(seq.steps, 3);
  seq.StopRoutine(loop);
  EXPECT_FALSE(seq.IsRoutineRunning(loop));
  world.Advance(0.1, 0.05);
  EXPECT_EQ(seq.steps, 3);
  EXPECT_EQ(seq.GetRoutineCount(), 1);
  seq.StopAllRoutines();
  world.Advance(1.0);
  EXPECT_FALSE(seq.finished);
  EXPECT_EQ(world.GetRoutineCount(), 0u);

  seq.StartRoutine(seq.StopsItself());
  world.Advance(0.1);
  EXPECT_EQ(seq.steps, 4) << "a sequence that stops its owner never resumes";
}

TEST_F(RoutineTest, DisableAndDestroyEndSequencesWithoutResuming) {
  seq.StartRoutine(seq.Loop());
  seq.StartRoutine(seq.Parent());
  seq.SetEnabled(false);
  // The count drops as soon as the owner is disabled, with no frame in between, and includes the
  // parent suspended inside its child.
  EXPECT_EQ(world.GetRoutineCount(), 0u);
  const int steps = seq.steps;
  world.Advance(1.0);
  EXPECT_EQ(seq.steps, steps);
  EXPECT_FALSE(seq.StartRoutine(seq.Loop())) << "an inactive owner starts nothing";

  // Destroying the node (here: the parent) frees suspended frames, children included (ASan checks leaks).
  Sequencer& doomed = world.CreateNode("Doomed").CreateChild("Inner").AddComponent<Sequencer>();
  doomed.StartRoutine(doomed.Parent());
  doomed.StartRoutine(doomed.Loop());
  world.Destroy(*world.Find("Doomed"));
  world.Advance(1.0);
  EXPECT_EQ(world.GetRoutineCount(), 0u);

  Sequencer& inactive = world.CreateNode("Parented").AddComponent<Sequencer>();
  inactive.StartRoutine(inactive.WaitThenMark(0.1));
  // Here the node is switched off rather than the component, and the pending wait must end just
  // the same.
  inactive.GetNode().SetActive(false);
  world.Advance(0.5);
  EXPECT_FALSE(inactive.finished);
}

}  // namespace

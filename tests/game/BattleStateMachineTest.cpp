/*
 * Checks how a StateMachine moves between states by letting four Probe states write their enter
 * and exit hooks into one shared log. The fixture builds the machine and its states in an inactive
 * scene and then activates it. Tests run the world until the start state has been entered and
 * clear the log. ChangeState does its work before it returns, so the log and the current state can
 * be read straight after the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utils/StateMachine.h"
#include "engine/core/World.h"

namespace {

// Records the hooks it receives; can be told to refuse leaving or entering.
class Probe : public State {
 public:
  std::vector<std::string>* log = nullptr;
  std::string name;
  bool exitAllowed = true;
  bool enterAllowed = true;
  StateMachine* machine = nullptr;
  State* chainTo = nullptr;
  void StateEnter() override {
    log->push_back("enter " + name);
    if (chainTo) machine->ChangeState(chainTo);
  }
  void StateExit() override { log->push_back("exit " + name); }
  bool ShouldExit() override { return exitAllowed; }
  bool ShouldEnter() override { return enterAllowed; }
};

class BattleStateMachineTest : public ::testing::Test {
 protected:
  BattleStateMachineTest() {
    // Built inside a scene that is not yet active, as the battle scene is.
    engine::Scene& scene = world.CreateScene("Test");
    world.SetBuildScene(&scene);
    engine::Node& node = world.CreateNode("States");
    machine = &node.AddComponent<StateMachine>();
    // This order fixes the indexes used below: 0 start, 1 player, 2 enemy, 3 victory.
    for (const char* name : {"start", "player", "enemy", "victory"}) {
      Probe& p = node.AddComponent<Probe>();
      p.log = &log;
      p.name = name;
      p.machine = machine;
      probes.push_back(&p);
    }
    // Set before the scene is activated, so the machine already has its first state when it comes
    // to life.
    machine->defaultState = probes[0];
    world.SetBuildScene(nullptr);
    world.ActivateScene(scene);
  }
  engine::World world;
  StateMachine* machine = nullptr;
  std::vector<Probe*> probes;
  std::vector<std::string> log;
};

TEST_F(BattleStateMachineTest, TheDefaultStateIsCurrentAtOnceAndEnteredOnceAfterOneFixedStep) {
  // Too short for the enter hook to run: the state is already current, yet the log is still empty.
  world.Step(0.001);
  EXPECT_EQ(machine->currentState.Get(), probes[0]);
  EXPECT_EQ(machine->lastState.Get(), probes[0]);
  EXPECT_TRUE(log.empty());
  world.Advance(0.1);
  EXPECT_EQ(log, std::vector<std::string>{"enter start"});
}

TEST_F(BattleStateMachineTest, ChangingExitsBeforeEnteringAndNestedChangesCompleteInside) {
  world.Advance(0.05);
  log.clear();
  // Entering enemy calls ChangeState again from inside StateEnter. The inner change exits enemy
  // and enters player before the outer call returns, and the outer call must not overwrite the
  // result afterwards.
  probes[2]->chainTo = probes[1];
  machine->ChangeState(probes[2]);
  EXPECT_EQ(log, (std::vector<std::string>{"exit start", "enter enemy", "exit enemy", "enter player"}));
  EXPECT_EQ(machine->currentState.Get(), probes[1]);
  EXPECT_EQ(machine->lastState.Get(), probes[2]);
  // True when the current state, here player, is among the arguments.
  EXPECT_TRUE(machine->ValidState(probes[0], probes[1]));
  EXPECT_FALSE(machine->ValidState(probes[0], probes[2], probes[3]));
}

TEST_F(BattleStateMachineTest, AStateThatWillNotBeLeftOrEnteredStopsTheChangeSilently) {
  world.Advance(0.05);
  probes[3]->exitAllowed = false;
  machine->ChangeState(probes[3]);
  log.clear();
  machine->ChangeState(probes[1]);
  EXPECT_EQ(machine->currentState.Get(), probes[3]);
  EXPECT_TRUE(log.empty());
  probes[3]->exitAllowed = true;
  // Leaving is allowed now, but entering is refused. The log stays empty, so both questions are
  // asked before the exit hook runs; otherwise victory would be exited with no state entered.
  probes[1]->enterAllowed = false;
  machine->ChangeState(probes[1]);
  EXPECT_EQ(machine->currentState.Get(), probes[3]);
  EXPECT_TRUE(log.empty());
}

}  // namespace

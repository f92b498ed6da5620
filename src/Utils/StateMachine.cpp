#include "Utils/StateMachine.h"

void StateMachine::Awake() {
  currentState = defaultState;
  lastState = defaultState;
}

void StateMachine::Start() {
  // One fixed step later every component of the scene has started, so the first state finds the
  // scene complete.
  StartRoutine(EnterDefault());
}

engine::Routine StateMachine::EnterDefault() {
  co_await engine::FixedStep();
  // A state changed to before this step has been entered already; entering the default as well
  // would leave two states shown at once.
  if (defaultState && currentState.Get() == defaultState.Get()) defaultState->StateEnter();
}

void StateMachine::Update() {
  if (currentState) currentState->LogicUpdate();
}

void StateMachine::FixedUpdate() {
  if (currentState) currentState->PhysicsUpdate();
}

void StateMachine::ChangeState(State* nextState) {
  if (!nextState) return;
  State* current = currentState.Get();
  if (current && !current->ShouldExit()) return;
  if (!nextState->ShouldEnter()) return;
  lastState = current;
  if (current) current->StateExit();
  currentState = nextState;
  nextState->StateEnter();
}

bool StateMachine::ValidState(const State* state1, const State* state2) const {
  return IsCurrent(state1) || IsCurrent(state2);
}

bool StateMachine::ValidState(const State* state1, const State* state2, const State* state3) const {
  return ValidState(state1, state2) || IsCurrent(state3);
}

bool StateMachine::ValidState(const State* state1, const State* state2, const State* state3,
                              const State* state4) const {
  return ValidState(state1, state2, state3) || IsCurrent(state4);
}

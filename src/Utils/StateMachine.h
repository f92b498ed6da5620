#pragma once

#include "Utils/State.h"
#include "engine/core/Ref.h"

// Drives the states of one scene. It knows nothing of what the states do: the battle and the shop
// both run on it.
class StateMachine : public engine::Behaviour {
 public:
  engine::Ref<State> defaultState;
  engine::Ref<State> currentState;
  engine::Ref<State> lastState;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // The only way between states. A state that will not be left, or will not be entered, keeps
  // the machine where it is, silently.
  void ChangeState(State* nextState);
  bool ValidState(const State* state1, const State* state2) const;
  bool ValidState(const State* state1, const State* state2, const State* state3) const;
  bool ValidState(const State* state1, const State* state2, const State* state3, const State* state4) const;
  bool IsCurrent(const State* state) const { return state && currentState.Get() == state; }

 private:
  engine::Routine EnterDefault();
};

#pragma once

#include "Utils/State.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class PlayerState;
class StateMachine;
class SaveData;

// A lost battle: the run ends and is saved at once.
class DefeatState : public State {
 public:
  static DefeatState* instance;

  SaveData* saveData = nullptr;
  engine::Ref<PlayerState> playerState;
  engine::Ref<StateMachine> stateMachine;
  engine::Ref<engine::Node> overlay;
  engine::Ref<engine::Node> wastedText;
  // Where the run is saved; empty: the platform's data folder.
  std::string saveFolder;

  void Awake() override;
  void OnDestroy() override;
  void StateEnter() override;
  bool ShouldExit() override { return false; }
  void Check();
  bool saved = false;

 private:
  engine::Routine Sequence();
};

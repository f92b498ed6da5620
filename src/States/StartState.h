#pragma once

#include "Utils/State.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class PlayerState;
class EnemyState;
class StateMachine;
class PlayerHand;
class PlayerCrewHand;
class SaveData;
class TutorialPopup;

// Set-up: the crew hand is dealt and the player places the heroes.
class StartState : public State {
 public:
  static StartState* instance;

  SaveData* saveData = nullptr;
  engine::Ref<PlayerState> playerState;
  engine::Ref<EnemyState> enemyState;
  engine::Ref<StateMachine> stateMachine;
  engine::Ref<PlayerHand> playerHand;
  engine::Ref<PlayerCrewHand> playerCrewHand;
  engine::Ref<engine::Node> finishSelectionButton;
  engine::Ref<engine::Node> bottomGameGroup;
  engine::Ref<TutorialPopup> startTutorial;
  engine::Ref<engine::Node> firstBattler;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void StateEnter() override;
  void StateExit() override;
  void FinishSelection();
  bool IsActive() const;
};

#pragma once

#include <memory>

#include "Controller/PlayerControls.h"
#include "Utils/State.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class PlayerState;
class EnemyState;
class StateMachine;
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
  engine::Ref<PlayerCrewHand> playerCrewHand;
  engine::Ref<engine::Node> finishSelectionButton;
  engine::Ref<engine::Node> bottomGameGroup;
  engine::Ref<TutorialPopup> startTutorial;
  engine::Ref<engine::Node> firstBattler;
  engine::InputSystem* inputSystem = nullptr;
  std::shared_ptr<const engine::InputActionAsset> controlsAsset;
  // Stays null when Awake finds no input system, so test it before use. The full PlayerControls
  // header is included because the implicit destructor must be able to delete it.
  std::unique_ptr<PlayerControls> controls;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void StateEnter() override;
  void StateExit() override;
  // The set-up's end for the battle's rules: slots nobody was placed in leave the battle, and the
  // crew takes its places (the enemies then choose their targets).
  static void CloseSetUp(PlayerState& player);
  void FinishSelection();
  bool IsActive() const;
};

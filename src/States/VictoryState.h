#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Utils/State.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class PlayerState;
class StatsState;
class StateMachine;
class SaveData;
class VictoryText;

// A won battle: the bonus table, the credits count-up and the way on to the shop.
class VictoryState : public State {
 public:
  static VictoryState* instance;

  bool finalBoss = false;
  std::vector<int> credits;
  std::vector<std::string> lines;  // the bonus lines being shown, in order
  int currentCredits = 0;
  SaveData* saveData = nullptr;
  engine::Ref<PlayerState> playerState;
  engine::Ref<StatsState> statsState;
  engine::Ref<StateMachine> stateMachine;
  // Opens the implant chooser after a sector boss; it calls back once an implant is chosen. Empty
  // until the chooser exists: the credits are then counted at once.
  std::function<void(std::function<void()> chosen)> chooseImplantOverlay;

  engine::Ref<engine::Node> overlay;
  engine::Ref<engine::Node> groupRect;
  engine::Ref<engine::Node> bonusText;
  engine::Ref<engine::Node> bonusValues;
  engine::Ref<engine::Node> creditsText;
  engine::Ref<engine::Node> confetti;
  engine::Ref<engine::Node> leaveButton;
  engine::Ref<engine::Node> stripe;
  engine::Ref<VictoryText> victoryText;
  engine::Ref<engine::Node> flair;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void StateEnter() override;
  bool ShouldExit() override { return false; }

  bool Check();
  engine::Routine AnimateCredits();
  void HandleLeave();
  engine::Routine Leave();
  bool leaving = false;

 private:
  engine::Routine Sequence();
  void RefreshValues();
};

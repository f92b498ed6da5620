#pragma once

#include <array>
#include <string>

#include "Utils/State.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class CrewOverlay;
class InventoryCrew;
class SaveData;
class StateMachine;

// The shop's crew view: the three heroes and the droid with their health, level and experience,
// the count of implants waiting to be installed, and an alert on the crew button while any wait.
class CrewState : public State {
 public:
  static CrewState* instance;

  SaveData* saveData = nullptr;
  engine::Ref<StateMachine> stateMachine;  // the shop's machine this view is a state of
  engine::Ref<engine::Node> menuPanel;     // the small-screen menu, when there is one
  engine::Ref<engine::Node> scrollContent;
  engine::Ref<engine::Node> container;
  std::array<engine::Ref<InventoryCrew>, 4> inventoryCrew;
  engine::Ref<engine::Node> crewButton;
  std::string selectedSprite;
  std::string defaultSprite;
  engine::Ref<engine::Node> implantsText;
  engine::Ref<engine::Node> alertIcon;
  engine::Ref<CrewOverlay> crewOverlay;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void StateEnter() override;
  void StateExit() override;

  void SwitchToCrew();
  void Refresh();
};

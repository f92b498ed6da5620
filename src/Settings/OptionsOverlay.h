#pragma once

#include <memory>

#include "Controller/PlayerControls.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class KeywordOverlay;

// The options menu of a run: it pauses the game while it is open and offers the keyword glossary
// and a way back to the title. The pad's start button opens and closes it.
class OptionsOverlay : public engine::Component {
 public:
  engine::Ref<engine::Node> modal;
  engine::Ref<engine::Node> closeButton;
  engine::Ref<engine::Node> leaveButton;
  engine::Ref<engine::Node> keywordButton;
  engine::Ref<KeywordOverlay> keywordOverlay;
  // Where leaving loses something (the battle under way), Leave asks first: this panel, with the
  // button that leaves and the one that stays. Empty: Leave leaves at once.
  engine::Ref<engine::Node> leaveConfirm;
  engine::Ref<engine::Node> confirmLeaveButton;
  engine::Ref<engine::Node> stayButton;
  // Its own instance of the input actions, made at start when the scene gives an input system.
  engine::InputSystem* inputSystem = nullptr;
  std::shared_ptr<const engine::InputActionAsset> controlsAsset;
  std::unique_ptr<PlayerControls> controls;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  // Opens the menu, or closes it when it is open.
  void Open();
  void Close();
  // Asks first when there is `leaveConfirm`, else leaves.
  void Leave();
  void LeaveNow();
  void Stay();
  bool IsAsking() const;
  bool IsOpen() const;

 private:
  bool leaving_ = false;
};

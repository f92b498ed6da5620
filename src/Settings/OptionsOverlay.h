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
  void Leave();
  bool IsOpen() const;

 private:
  bool leaving_ = false;
};

#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

class PlayerControls;
class ShopState;

// Asks before leaving the shop with implants still to install: leave, or stay. Lives on the dialog
// node itself, which is hidden while the question is not asked.
class SureOverlay : public engine::Behaviour {
 public:
  engine::Ref<ShopState> shopState;
  engine::Ref<engine::Node> leaveButton;
  engine::Ref<engine::Node> stayButton;
  engine::InputSystem* inputSystem = nullptr;
  std::shared_ptr<const engine::InputActionAsset> controlsAsset;

  SureOverlay();
  ~SureOverlay() override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void Open();
  void Close();
  bool IsOpen() const;

 private:
  std::unique_ptr<PlayerControls> controls_;
  int64_t openedFrame_ = -1;
};

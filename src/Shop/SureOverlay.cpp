/*
 * Shows and hides a question on its own node and routes both ways of answering it, buttons and key
 * controls, to the same two results: save and leave through the shop state, or close.
 */
#include "Shop/SureOverlay.h"

#include "Controller/PlayerControls.h"
#include "Shop/ShopState.h"
#include "UI/Display.h"
#include "engine/core/World.h"

SureOverlay::SureOverlay() = default;

// Defined here, where PlayerControls is a complete type, because the unique_ptr member has to
// delete it.
SureOverlay::~SureOverlay() = default;

void SureOverlay::Awake() {
  if (inputSystem) {
    controls_ = std::make_unique<PlayerControls>(*inputSystem, controlsAsset);
    controls_->Disable();
  }
}

void SureOverlay::Start() {
  Display::OnClick(leaveButton, [this] {
    if (shopState) shopState->SaveAndLeave();
  });
  Display::OnClick(stayButton, [this] { Close(); });
}

void SureOverlay::Open() {
  GetNode().SetActive(true);
  openedFrame_ = GetWorld().GetTime().frameCount;
  if (controls_) controls_->Enable();
}

void SureOverlay::Close() {
  GetNode().SetActive(false);
}

bool SureOverlay::IsOpen() const {
  return GetNode().IsActiveInHierarchy();
}

// Close only hides the node; the controls are switched off here.
void SureOverlay::OnDisable() {
  if (controls_) controls_->Disable();
}

void SureOverlay::Update() {
  // The key press that opened the question must not also answer it.
  if (!controls_ || !controls_->IsEnabled() || GetWorld().GetTime().frameCount == openedFrame_) return;
  if (controls_->UI.Cancel.WasPerformedThisFrame()) {
    if (shopState) shopState->SaveAndLeave();
  } else if (controls_->UI.Primary.WasPerformedThisFrame()) {
    Close();
  }
}

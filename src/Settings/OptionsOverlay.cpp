#include "Settings/OptionsOverlay.h"

#include "AudioManager/AudioManager.h"
#include "AudioManager/ThemeManager.h"
#include "Settings/KeywordOverlay.h"
#include "States/SceneExit.h"
#include "UI/Display.h"
#include "engine/core/World.h"

void OptionsOverlay::Start() {
  if (inputSystem) {
    controls = std::make_unique<PlayerControls>(*inputSystem, controlsAsset);
    controls->Enable();
  }
  Display::OnClick(closeButton, [this] { Close(); });
  Display::OnClick(leaveButton, [this] { Leave(); });
  Display::OnClick(confirmLeaveButton, [this] { LeaveNow(); });
  Display::OnClick(stayButton, [this] { Stay(); });
  Display::OnClick(keywordButton, [this] {
    if (keywordOverlay) keywordOverlay->Open();
  });
}

void OptionsOverlay::Update() {
  if (controls && controls->IsEnabled() && controls->UI.Option.WasPerformedThisFrame()) Open();
}

void OptionsOverlay::OnDisable() {
  GetWorld().SetTimeScale(1);
}

void OptionsOverlay::Open() {
  if (IsOpen()) {
    Close();
    return;
  }
  AudioManager::PlaySound("Gadget");
  Display::Show(modal, true);
  // Game time stands still: timed sequences, tweens and fixed steps that follow it wait.
  GetWorld().SetTimeScale(0);
}

void OptionsOverlay::Close() {
  if (keywordOverlay) keywordOverlay->Close();
  Display::Show(leaveConfirm, false);
  Display::Show(modal, false);
  GetWorld().SetTimeScale(1);
}

void OptionsOverlay::Leave() {
  if (leaveConfirm && !IsAsking()) {
    Display::Show(leaveConfirm, true);
    return;
  }
  LeaveNow();
}

void OptionsOverlay::Stay() {
  Display::Show(leaveConfirm, false);
}

bool OptionsOverlay::IsAsking() const {
  return Display::IsShown(leaveConfirm);
}

void OptionsOverlay::LeaveNow() {
  if (leaving_) return;
  leaving_ = true;
  GetWorld().SetTimeScale(1);
  // The title screen keeps its own track playing; anything else fades as the run is left.
  if (ThemeManager::instance && ThemeManager::instance->GetCurrentTrackName() != "Title Screen")
    ThemeManager::instance->StartStop();
  // Nothing is saved: the run continues later from its last save (a battle from its beginning).
  SceneExit::Exit(GetWorld(), "StartScene");
}

bool OptionsOverlay::IsOpen() const {
  return Display::IsShown(modal);
}

/*
 * Ends a lost run. Check switches the state machine here once the crew is empty; entering records,
 * resets and saves the run, and a timed routine then leaves for the summary scene.
 */
#include "States/DefeatState.h"

#include "AudioManager/AudioManager.h"
#include "AudioManager/ThemeManager.h"
#include "Data/SaveData.h"
#include "Player/PlayerState.h"
#include "States/SceneExit.h"
#include "UI/Display.h"
#include "Utils/RunHistoryView.h"
#include "Utils/SaveSystem.h"
#include "Utils/StateMachine.h"
#include "engine/core/World.h"

DefeatState* DefeatState::instance = nullptr;

void DefeatState::Awake() {
  instance = this;
}

void DefeatState::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void DefeatState::Check() {
  if (playerState && playerState->GetCrew().empty() && stateMachine) stateMachine->ChangeState(this);
}

void DefeatState::StateEnter() {
  if (saveData) {
    // The end is recorded before Reset touches the data, and the save comes last so that it stores
    // the reset state.
    GetWorld().GetService<RunHistoryView>().RecordEnd(*saveData, false, 0, saveFolder);
    saveData->Reset();
    const SaveSystem system = saveFolder.empty() ? SaveSystem() : SaveSystem(saveFolder, VEXLANE_SAVE_KEY);
    saved = system.SaveGame(*saveData);
  }
  AudioManager::PlaySound("Booing");
  Display::Show(overlay, true);
  Display::SetAlpha(overlay, 0);
  Display::FadeTo(overlay, 1, 0.2f);
  StartRoutine(Sequence());
}

engine::Routine DefeatState::Sequence() {
  co_await engine::Wait(0.5);
  for (int i = 0; i < 4; ++i) {
    Display::Shake(wastedText, 0.2f, 1.5f, 20, 90);
    // With the opening 0.5, three waits of 0.5 and one of 2.0 put the scene exit 4 seconds after
    // entry.
    co_await engine::Wait(i < 3 ? 0.5 : 2.0);
  }
  if (ThemeManager::instance) ThemeManager::instance->StartStop();
  SceneExit::Exit(GetWorld(), "RunSummaryScene");
}

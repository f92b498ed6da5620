/*
 * Runs the set-up phase as one state of a state machine. Entering it turns the controls on, deals
 * the hero cards and shows the finish button, whose click goes to FinishSelection and from there
 * to the player's state. Leaving it reverses this and settles the battler slots through
 * CloseSetUp.
 */
#include "States/StartState.h"

#include <algorithm>

#include "AudioManager/ThemeManager.h"
#include "Battler/Battler.h"
#include "Data/SaveData.h"
#include "Player/PlayerCrewHand.h"
#include "Player/PlayerState.h"
#include "States/DefeatState.h"
#include "UI/Display.h"
#include "UI/TutorialPopup.h"
#include "Utils/StateMachine.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/Log.h"

StartState* StartState::instance = nullptr;

void StartState::Awake() {
  instance = this;
  if (inputSystem) {
    controls = std::make_unique<PlayerControls>(*inputSystem, controlsAsset);
    controls->Disable();
  }
}

void StartState::Update() {
  // Cancel drops a hero card picked for placing.
  if (controls && controls->IsEnabled() && controls->UI.Cancel.WasPerformedThisFrame() && playerState)
    playerState->ClearTargets();
}

void StartState::OnDestroy() {
  // Cleared only while it still points here: if another StartState has already woken, its pointer
  // must survive this one's end.
  if (instance == this) instance = nullptr;
}

void StartState::Start() {
  Display::OnClick(finishSelectionButton, [this] { FinishSelection(); });
  Display::Show(bottomGameGroup, false);
  if (saveData && ThemeManager::instance) {
    const auto& themes = saveData->GetData().themes;
    const int index = saveData->GetTotalIndex();
    // An index outside the theme list starts no theme, and whatever plays goes on.
    if (index >= 0 && index < static_cast<int>(themes.size()))
      ThemeManager::instance->Play(themes[static_cast<size_t>(index)]);
  }
}

bool StartState::IsActive() const {
  return stateMachine && stateMachine->IsCurrent(this);
}

void StartState::StateEnter() {
  if (controls) controls->Enable();
  if (playerCrewHand) playerCrewHand->StartRoutine(playerCrewHand->DrawHeroes());
  Display::Show(finishSelectionButton, true);
  if (startTutorial) startTutorial->Open();
  // A crew with nobody able to fight (a run saved so by an older version of the game, whose last
  // hero fell with the last enemy) could place no hero and would wait for ever: the battle is lost.
  if (saveData && DefeatState::instance) {
    const auto& crew = saveData->GetData().crew;
    // An empty crew gives false here too, so it is treated like a crew whose members all have zero
    // health.
    const bool anyCanFight =
        std::any_of(crew.begin(), crew.end(), [](const CrewMember& member) { return member.health > 0; });
    if (!anyCanFight) {
      engine::Log::Warning("No hero of the crew can fight: the battle is lost");
      DefeatState::instance->Check();
    }
  }
}

void StartState::FinishSelection() {
  // The click does nothing unless set-up is the current state and at least one hero is in the
  // crew, so the battle cannot begin with nobody placed.
  if (!IsActive() || !playerState || playerState->GetCrew().empty()) return;
  if (stateMachine) stateMachine->ChangeState(playerState.Get());
}

void StartState::CloseSetUp(PlayerState& player) {
  // Empty and dead slots are switched off first, so UpdatePositions runs with them already
  // inactive.
  for (auto& slot : player.battlers)
    if (slot && !slot->IsAlive()) slot->GetNode().SetActive(false);
  player.UpdatePositions();
}

void StartState::StateExit() {
  if (controls) controls->Disable();
  if (playerState) CloseSetUp(*playerState);
  if (playerCrewHand) playerCrewHand->StartRoutine(playerCrewHand->Hide());
  if (engine::ScreenReader::Get().IsActive()) engine::ScreenReader::Get().SetFocus(firstBattler.Get());
  Display::Show(finishSelectionButton, false);
  Display::Show(bottomGameGroup, true);
}

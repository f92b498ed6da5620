/*
 * Plays a cheer with confetti on entry, waits five seconds, then calls the theme manager's
 * StartStop if there is one and opens the credits scene.
 */
#include "States/StatsState.h"

#include "AudioManager/AudioManager.h"
#include "AudioManager/ThemeManager.h"
#include "States/SceneExit.h"
#include "UI/Display.h"
#include "engine/core/World.h"

void StatsState::StateEnter() {
  AudioManager::PlaySound("Cheer");
  Display::Show(confetti, true);
  StartRoutine(Sequence());
}

engine::Routine StatsState::Sequence() {
  co_await engine::Wait(5.0);
  if (ThemeManager::instance) ThemeManager::instance->StartStop();
  SceneExit::Exit(GetWorld(), "CreditsScene");
}

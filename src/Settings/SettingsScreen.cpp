#include "Settings/SettingsScreen.h"

#include "States/SceneExit.h"
#include "UI/Display.h"

void SettingsScreen::Start() {
  Display::OnClick(doneButton, [this] { Done(); });
}

void SettingsScreen::Done() {
  // A second press while the scene changes would ask for the start screen twice.
  if (leaving_) return;
  leaving_ = true;
  Display::SetInteractable(doneButton, false);
  SceneExit::Exit(GetWorld(), "StartScene");
}

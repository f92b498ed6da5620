/*
 * Flips the saved reduced-motion flag, then hands the settings to the running world, the button
 * and the save file in turn.
 */
#include "Settings/ReducedMotionToggle.h"

#include "Data/SaveData.h"
#include "Settings/MotionSettings.h"
#include "Settings/ToggleButton.h"
#include "UI/Display.h"
#include "Utils/SaveSystem.h"

void ReducedMotionToggle::Start() {
  if (!saveData || !toggleButton) return;
  toggleButton->ShowState(saveData->settings.reducedMotion);
  Display::OnClick(engine::Ref<engine::Node>(&toggleButton->GetNode()), [this] { Toggle(); });
}

void ReducedMotionToggle::Toggle() {
  if (!saveData) return;
  GameSettings& settings = saveData->settings;
  settings.reducedMotion = !settings.reducedMotion;
  // Apply takes the settings as a whole, so the game speed is set again along with the flag.
  GetWorld().GetService<MotionSettings>().Apply(settings);
  if (toggleButton) toggleButton->UpdateState(settings.reducedMotion);
  SaveSystem().SaveSettings(settings);
}

/*
 * Flips the stored colour-name flag on a press, shows it on the button and saves the settings.
 * Nothing is pushed to the cards from here: the flag in the save data is the whole result.
 */
#include "Settings/ColorBlindToggle.h"

#include "Data/SaveData.h"
#include "Settings/ToggleButton.h"
#include "UI/Display.h"
#include "Utils/SaveSystem.h"

void ColorBlindToggle::Start() {
  if (!saveData || !toggleButton) return;
  toggleButton->ShowState(saveData->settings.colorBlindLabels);
  Display::OnClick(engine::Ref<engine::Node>(&toggleButton->GetNode()), [this] { Toggle(); });
}

void ColorBlindToggle::Toggle() {
  if (!saveData) return;
  auto& settings = saveData->settings;
  settings.colorBlindLabels = !settings.colorBlindLabels;
  if (toggleButton) toggleButton->UpdateState(settings.colorBlindLabels);
  SaveSystem().SaveSettings(settings);
}

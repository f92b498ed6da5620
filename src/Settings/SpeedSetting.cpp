/*
 * Steps the saved game speed on each press, then applies, shows, speaks and saves it.
 */
#include "Settings/SpeedSetting.h"

#include "Data/SaveData.h"
#include "Settings/MotionSettings.h"
#include "UI/Display.h"
#include "Utils/SaveSystem.h"
#include "engine/access/ScreenReader.h"

void SpeedSetting::Start() {
  if (!saveData) return;
  // An unknown stored speed is labelled with the pace it really plays at, and the stored value
  // stays as it is.
  Display::SetText(text, MotionSettings::Label(MotionSettings::Played(saveData->settings.gameSpeed)));
  Display::OnClick(button, [this] { Cycle(); });
}

void SpeedSetting::Cycle() {
  if (!saveData) return;
  GameSettings& settings = saveData->settings;
  settings.gameSpeed = MotionSettings::NextSpeed(settings.gameSpeed);
  GetWorld().GetService<MotionSettings>().Apply(settings);
  // NextSpeed returns offered speeds only, so Played is not needed here.
  const std::string label = MotionSettings::Label(settings.gameSpeed);
  Display::SetText(text, label);
  engine::ScreenReader::Get().Speak(label, true);
  SaveSystem().SaveSettings(settings);
}

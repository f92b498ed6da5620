/*
 * Turns the stored brief-announcements flag into a button label, and on each press flips the flag,
 * updates the label, speaks it and saves the settings.
 */
#include "Settings/AnnouncementSetting.h"

#include "Data/SaveData.h"
#include "UI/Display.h"
#include "Utils/CardUtils.h"
#include "Utils/SaveSystem.h"
#include "engine/access/ScreenReader.h"

std::string AnnouncementSetting::Label(bool brief) {
  return CardUtils::Translate(brief ? "ANNOUNCE_BRIEF" : "ANNOUNCE_FULL");
}

void AnnouncementSetting::Start() {
  // Without save data the button gets neither a label nor a click handler.
  if (!saveData) return;
  Display::SetText(text, Label(saveData->settings.briefAnnouncements));
  Display::OnClick(button, [this] { Cycle(); });
}

void AnnouncementSetting::Cycle() {
  if (!saveData) return;
  GameSettings& settings = saveData->settings;
  settings.briefAnnouncements = !settings.briefAnnouncements;
  const std::string label = Label(settings.briefAnnouncements);
  Display::SetText(text, label);
  engine::ScreenReader::Get().Speak(label, true);
  SaveSystem().SaveSettings(settings);
}

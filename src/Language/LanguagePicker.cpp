/*
 * Turns a click on a language button into a changed and saved locale, then brings the screen
 * reader and the labels into line with it.
 */
#include "Language/LanguagePicker.h"

#include "Data/SaveData.h"
#include "Language/TranslateText.h"
#include "UI/Display.h"
#include "Utils/SaveSystem.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/World.h"

void LanguagePicker::Start() {
  Display::OnClick(englishButton, [this] { UpdateLanuage("en"); });
  Display::OnClick(chineseButton, [this] { UpdateLanuage("cn"); });
  Display::OnClick(germanButton, [this] { UpdateLanuage("de"); });
  Display::OnClick(japeneseButton, [this] { UpdateLanuage("jp"); });
  Display::OnClick(spanishButton, [this] { UpdateLanuage("es"); });
  Display::OnClick(portugueseButton, [this] { UpdateLanuage("pr"); });
}

void LanguagePicker::UpdateLanuage(std::string_view locale) {
  if (!saveData) return;
  // The locale has to be set first, because the save, the screen reader call and the label update
  // below all work from the settings.
  saveData->settings.locale = locale;
  SaveSystem().SaveSettings(saveData->settings);
  // Once the picker is inactive, the label update below passes over any labels inside it.
  GetNode().SetActive(false);
  UpdateScreenReaderLanguage(*saveData);
  TranslateText::UpdateAll(GetWorld());
}

// A new locale needs an entry here as well as a button; without one, the screen reader keeps the
// language it had.
std::string_view LanguagePicker::ReaderLanguage(std::string_view locale) {
  if (locale == "en") return "english";
  if (locale == "de") return "german";
  if (locale == "cn") return "chinese";
  if (locale == "jp") return "japenese";
  if (locale == "pr") return "portuguese";
  if (locale == "es") return "spanish";
  return {};
}

void LanguagePicker::UpdateScreenReaderLanguage(const SaveData& saveData) {
  const std::string_view language = ReaderLanguage(saveData.settings.locale);
  if (!language.empty()) engine::ScreenReader::Get().SetLanguage(language);
}

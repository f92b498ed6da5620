#include "Accessible/AccessibleUtils.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "Data/SaveData.h"
#include "Utils/CardUtils.h"
#include "engine/access/ScreenReader.h"
#include "engine/access/SpeechDispatcherScreenReader.h"

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kReaderLanguages = {{
    {"en", "english"},
    {"de", "german"},
    {"cn", "chinese"},
    {"jp", "japenese"},
    {"pr", "portuguese"},
    {"es", "spanish"},
}};

}  // namespace

void AccessibleUtils::Start() {
  if (!inputSystem) return;
  controls = std::make_unique<PlayerControls>(*inputSystem, controlsAsset);
  controls->Enable();
}

void AccessibleUtils::Update() {
  if (!controls || !controls->IsEnabled()) return;
  auto& keys = controls->Accessibility;
  if (keys.Toggle.WasPerformedThisFrame()) Toggle();
  if (keys.IncreaseSpeechRate.WasPerformedThisFrame()) IncreaseSpeechRate();
  if (keys.ReduceSpeechRate.WasPerformedThisFrame()) ReduceSpeechRate();
}

void AccessibleUtils::Toggle() {
  engine::ScreenReader& reader = engine::ScreenReader::Get();
  // Said in the language of the moment, which may have changed since the last toggle.
  const std::string name = CardUtils::Translate("SCREEN_READER") + ": ";
  reader.SetNotificationTexts(name + CardUtils::Translate("ON"), name + CardUtils::Translate("OFF"));
  reader.SetActive(!reader.IsActive(), true);
}

void AccessibleUtils::InstallSpeechReader() {
  engine::ScreenReader::Install(std::make_unique<engine::SpeechDispatcherScreenReader>("vexlane", true));
}

void AccessibleUtils::IncreaseSpeechRate() {
  engine::ScreenReader& reader = engine::ScreenReader::Get();
  reader.SetSpeechRate(std::min(reader.GetSpeechRate() + kRateStep, kMaxRate));
}

void AccessibleUtils::ReduceSpeechRate() {
  // The reader keeps the rate at 1 or more.
  engine::ScreenReader& reader = engine::ScreenReader::Get();
  reader.SetSpeechRate(reader.GetSpeechRate() - kRateStep);
}

std::optional<std::string_view> AccessibleUtils::GetReaderLanguage(std::string_view locale) {
  for (const auto& [code, name] : kReaderLanguages)
    if (code == locale) return name;
  return std::nullopt;
}

void AccessibleUtils::UpdateReaderLanguage(const SaveData& saveData) {
  if (auto name = GetReaderLanguage(saveData.settings.locale)) engine::ScreenReader::Get().SetLanguage(*name);
}

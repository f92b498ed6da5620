/*
 * Polls the shortcut actions in Update and turns a press into a call on the shared screen reader,
 * and maps locale codes to the language names that reader is given. Without an input system Start
 * makes no controls, so Update stops at its first check. The static methods use no component state
 * and work without an instance.
 */
#include "Accessible/AccessibleUtils.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Data/SaveData.h"
#include "engine/access/ScreenReader.h"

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
  reader.SetActive(!reader.IsActive(), true);
}

void AccessibleUtils::IncreaseSpeechRate() {
  engine::ScreenReader& reader = engine::ScreenReader::Get();
  // The step is cut off at the top: from 95 the sum is 105 and the reader gets 100.
  reader.SetSpeechRate(std::min(reader.GetSpeechRate() + kRateStep, kMaxRate));
}

void AccessibleUtils::ReduceSpeechRate() {
  // The reader keeps the rate at 1 or more.
  engine::ScreenReader& reader = engine::ScreenReader::Get();
  reader.SetSpeechRate(reader.GetSpeechRate() - kRateStep);
}

// The match is exact. The returned view points at a string literal, so it stays valid after the
// call.
std::optional<std::string_view> AccessibleUtils::GetReaderLanguage(std::string_view locale) {
  for (const auto& [code, name] : kReaderLanguages)
    if (code == locale) return name;
  return std::nullopt;
}

void AccessibleUtils::UpdateReaderLanguage(const SaveData& saveData) {
  if (auto name = GetReaderLanguage(saveData.settings.locale)) engine::ScreenReader::Get().SetLanguage(*name);
}

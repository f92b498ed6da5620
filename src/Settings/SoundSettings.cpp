/*
 * Keeps the two volume levels in the save data, their sliders and the save file in step. Buttons
 * pass a level that is clamped and moves the slider silently; sliders pass their own value, which
 * is only stored. Both music paths meet in SetMusic.
 */
#include "Settings/SoundSettings.h"

#include <algorithm>

#include "AudioManager/ThemeManager.h"
#include "Data/SaveData.h"
#include "UI/Display.h"
#include "Utils/SaveSystem.h"
#include "engine/ui/Slider.h"

namespace {

// Null when the node is unset or has no slider, so callers test the result.
engine::Slider* SliderOf(const engine::Ref<engine::Node>& node) {
  return node ? node->GetComponent<engine::Slider>() : nullptr;
}

// Moves the slider without calling back into the settings: the caller stores and saves once.
void MoveSlider(const engine::Ref<engine::Node>& node, int level) {
  if (auto* slider = SliderOf(node)) slider->SetValueWithoutNotify(static_cast<float>(level));
}

}  // namespace

void SoundSettings::Start() {
  if (!saveData) return;
  // The stored levels go in before the listeners are added, so opening the screen saves nothing.
  MoveSlider(musicSlider, saveData->settings.musicVolume);
  MoveSlider(sfxSlider, saveData->settings.sfxVolume);
  if (auto* slider = SliderOf(musicSlider))
    slider->onValueChanged.AddListener([this](float v) { HandleMusicSlider(v); });
  if (auto* slider = SliderOf(sfxSlider))
    slider->onValueChanged.AddListener([this](float v) { UpdateSfxVolume(v); });
  Display::OnClick(increaseMusicButton, [this] { UpdateMusicVolume(saveData->settings.musicVolume + 1); });
  Display::OnClick(decreaseMusicButton, [this] { UpdateMusicVolume(saveData->settings.musicVolume - 1); });
  Display::OnClick(increaseSfxButton, [this] { UpdateSFXVolume(saveData->settings.sfxVolume + 1); });
  Display::OnClick(decreaseSfxButton, [this] { UpdateSFXVolume(saveData->settings.sfxVolume - 1); });
}

void SoundSettings::UpdateMusicVolume(int level) {
  // At 10, plus asks for 11 and gets 10; at 0, minus asks for -1 and gets 0.
  level = std::clamp(level, 0, kMaxVolume);
  MoveSlider(musicSlider, level);
  SetMusic(level);
}

void SoundSettings::UpdateSFXVolume(int level) {
  if (!saveData) return;
  level = std::clamp(level, 0, kMaxVolume);
  saveData->settings.sfxVolume = level;
  MoveSlider(sfxSlider, level);
  Save();
}

void SoundSettings::HandleMusicSlider(float value) {
  SetMusic(static_cast<int>(value));
}

// Differs from the buttons' UpdateSFXVolume by letter case and by taking a float. The cast drops
// the fraction, so 7.9 is stored as 7.
void SoundSettings::UpdateSfxVolume(float value) {
  if (!saveData) return;
  saveData->settings.sfxVolume = static_cast<int>(value);
  Save();
}

void SoundSettings::SetMusic(int level) {
  if (!saveData) return;
  // Stored first, because the theme manager's update is given no level.
  saveData->settings.musicVolume = level;
  if (ThemeManager::instance) ThemeManager::instance->UpdateMusicVolume();
  Save();
}

// Needs saveData; the callers check it before they get here.
void SoundSettings::Save() const {
  SaveSystem().SaveSettings(saveData->settings);
}

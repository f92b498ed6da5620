/*
 * Keeps one looping player and changes its clip when another track is asked for. Awake joins the
 * sound sets into one list and makes the player; a later manager returns early and has no player,
 * so its calls end at the null checks. The volume comes from the music setting, apart from the
 * fade in Stop.
 */
#include "AudioManager/ThemeManager.h"

#include "AudioManager/AudioOutput.h"
#include "Data/SaveData.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

ThemeManager* ThemeManager::instance = nullptr;

void ThemeManager::Awake() {
  if (instance) return;
  instance = this;
  sounds.clear();
  // Sets are joined in order and Play takes the first match, so a name found in two sets means the
  // earlier one.
  for (const auto& set : audioDataSets)
    if (set) sounds.insert(sounds.end(), set->GetSounds().begin(), set->GetSounds().end());
  if (!source) {
    source = std::make_unique<engine::AudioPlayer>(GetWorld().GetService<AudioOutput>().GetSystem());
    source->SetLoop(true);  // a track plays on until it is stopped or replaced
  }
}

void ThemeManager::OnDestroy() {
  if (instance == this) instance = nullptr;
  source.reset();
}

void ThemeManager::Play(std::string_view trackName) {
  if (!source) return;
  const Sound* track = nullptr;
  for (const Sound& s : sounds) {
    if (s.name == trackName) {
      track = &s;
      break;
    }
  }
  // An unknown name leaves the music as it is.
  if (!track) return;
  auto clip = GetWorld().GetService<AudioOutput>().GetClip(track->clip);
  if (source->GetClip() == clip) return;
  // Stop unloads the data of a clip that AudioOutput still caches, so a track played again later
  // may need loading.
  if (!clip->IsLoaded()) clip->LoadAudioData();
  source->SetClip(clip);
  source->Play();
  UpdateMusicVolume();
}

engine::Routine ThemeManager::Stop() {
  if (!source || !source->GetClip()) co_return;
  // The drop per frame is a share of the starting volume, so the fade takes about 0.3 seconds at
  // any setting: from 0.5, a frame of 0.1 seconds takes off about 0.17.
  const float v = source->GetVolume();
  while (source->GetVolume() > 0) {
    co_await engine::NextFrame();
    // Real time: the fade also ends while game time stands still (the options menu stops it).
    source->SetVolume(std::max(0.0f, source->GetVolume() - v * engine::Time::unscaledDeltaTime() / 0.3f));
  }
  source->Stop();
  // The player is at 0 after the fade; this keeps it from staying muted.
  source->SetVolume(v);
  source->GetClip()->UnloadAudioData();
}

void ThemeManager::StartStop() {
  if (IsActiveAndEnabled()) StartRoutine(Stop());
}

void ThemeManager::Pause() {
  if (source && source->GetClip()) source->Pause();
}

void ThemeManager::UnPause() {
  if (source && source->GetClip()) source->UnPause();
}

void ThemeManager::UpdateMusicVolume() {
  if (!source) return;
  const int music = saveData ? saveData->settings.musicVolume : 5;
  source->SetVolume(static_cast<float>(music) / 10.0f);
}

std::string ThemeManager::GetCurrentTrackName() const {
  return source && source->GetClip() ? source->GetClip()->GetName() : std::string();
}

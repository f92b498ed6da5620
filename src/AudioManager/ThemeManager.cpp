#include "AudioManager/ThemeManager.h"

#include "AudioManager/AudioOutput.h"
#include "Data/SaveData.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

ThemeManager* ThemeManager::instance = nullptr;

void ThemeManager::Awake() {
  // The newest one takes over, and the music with it: the player passes on still playing, so a
  // track asked for again goes on without a restart (a fade under way ends at once).
  ThemeManager* previous = instance;
  instance = this;
  sounds.clear();
  for (const auto& set : audioDataSets)
    if (set) sounds.insert(sounds.end(), set->GetSounds().begin(), set->GetSounds().end());
  if (previous && previous != this && previous->source) {
    previous->EndFade();
    if (!source)
      source = std::move(previous->source);
    else
      previous->source->Stop();
  }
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
  if (!clip->IsLoaded()) clip->LoadAudioData();
  // A fade under way belonged to the track before; it lets this one be.
  ++track_;
  fading_ = false;
  source->SetClip(clip);
  source->Play();
  UpdateMusicVolume();
}

bool ThemeManager::IsFading(int track) const {
  return source && fading_ && fadeTrack_ == track && track_ == track;
}

engine::Routine ThemeManager::Stop() {
  if (!source || !source->GetClip()) co_return;
  const int track = track_;
  // A second fade of the same track ends with the first instead of lowering the volume again.
  if (IsFading(track)) {
    while (IsFading(track)) co_await engine::NextFrame();
    co_return;
  }
  fading_ = true;
  fadeTrack_ = track;
  fadeFrom_ = source->GetVolume();
  // Should this sequence be ended early, the next fade of the track starts afresh.
  struct Mark {
    ThemeManager& self;
    int track;
    ~Mark() {
      if (self.fadeTrack_ == track) self.fading_ = false;
    }
  } mark{*this, track};
  while (IsFading(track) && source->GetVolume() > 0) {
    co_await engine::NextFrame();
    if (!IsFading(track)) break;
    // Real time: the fade also ends while game time stands still (the options menu stops it).
    source->SetVolume(
        std::max(0.0f, source->GetVolume() - fadeFrom_ * engine::Time::unscaledDeltaTime() / 0.3f));
  }
  // A new track or a new owner has the player now; the fade leaves it alone.
  if (IsFading(track)) EndFade();
}

void ThemeManager::EndFade() {
  if (!fading_ || !source || fadeTrack_ != track_) return;
  fading_ = false;
  source->Stop();
  source->SetVolume(fadeFrom_);
  if (source->GetClip()) source->GetClip()->UnloadAudioData();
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

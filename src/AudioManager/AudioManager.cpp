/*
 * Finds a sound by name in the scene's list and plays it on an AudioPlayer kept per clip, which
 * later calls for that clip reuse. Awake fills the list and claims the static instance that
 * PlaySound goes through; without an instance PlaySound does nothing.
 */
#include "AudioManager/AudioManager.h"

#include "AudioManager/AudioOutput.h"
#include "Data/SaveData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

AudioManager* AudioManager::instance = nullptr;

void AudioManager::Awake() {
  // The new scene's manager wakes before the old scene is gone; it takes over at once.
  instance = this;
  if (audioData) sounds = audioData->GetSounds();
}

void AudioManager::OnDestroy() {
  // Only its own place: by now the next scene's manager may hold it.
  if (instance == this) instance = nullptr;
}

void AudioManager::PlaySound(std::string_view soundName, bool oneShot) {
  if (instance) instance->Play(soundName, oneShot);
}

void AudioManager::Play(std::string_view soundName, bool oneShot) {
  const Sound* sound = nullptr;
  for (const Sound& s : sounds) {
    if (s.name == soundName) {
      sound = &s;
      break;
    }
  }
  if (!sound) {
    engine::Log::Warning("Sound: ", soundName, " not found!");
    return;
  }
  AudioOutput& output = GetWorld().GetService<AudioOutput>();
  std::shared_ptr<engine::AudioClip> clip = output.GetClip(sound->clip);
  engine::AudioPlayer* player = nullptr;
  for (auto& source : sources) {
    // Sounds that share a clip share a player, so volume and pitch are set anew on each call.
    if (source->GetClip() == clip) {
      player = source.get();
      break;
    }
  }
  if (!player) {
    sources.push_back(std::make_unique<engine::AudioPlayer>(output.GetSystem()));
    player = sources.back().get();
    player->SetClip(clip);
  }
  const int sfx = saveData ? saveData->settings.sfxVolume : 5;
  // The setting counts in tenths: a sound volume of 0.8 at setting 5 plays at 0.4.
  player->SetVolume(sound->volume * (static_cast<float>(sfx) / 10.0f));
  // A variance of 0.2 draws r between -0.1 and 0.1.
  const float r = engine::Random::Presentation().Range(-sound->pitchVariance / 2, sound->pitchVariance / 2);
  player->SetPitch(sound->pitch * (1 + r));
  // A delay takes precedence over oneShot.
  if (sound->delay > 0) {
    player->PlayDelayed(sound->delay);
  } else if (oneShot) {
    player->PlayOneShot(clip);
  } else {
    player->Play();
  }
  lastPlayed = sound->name;
  ++playCount;
}

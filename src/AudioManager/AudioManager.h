#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Data/AudioData.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Component.h"

class SaveData;

// Plays the scene's sound effects by name, at the player's effects volume.
class AudioManager : public engine::Component {
 public:
  static AudioManager* instance;

  AudioManager() = default;
  // A copy starts with players of its own.
  AudioManager(const AudioManager& other)
      : engine::Component(other),
        audioData(other.audioData),
        saveData(other.saveData),
        sounds(other.sounds) {}

  AudioDataPtr audioData;
  SaveData* saveData = nullptr;
  std::vector<std::unique_ptr<engine::AudioPlayer>> sources;
  std::vector<Sound> sounds;

  void Awake() override;
  void OnDestroy() override;
  void Play(std::string_view soundName, bool oneShot = false);
  // Through the scene's manager, when the scene has one.
  static void PlaySound(std::string_view soundName, bool oneShot = false);
  // What the last Play did, for the tests and the headless player.
  std::string lastPlayed;
  int playCount = 0;
};

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Data/AudioData.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Behaviour.h"

class SaveData;

// Plays one music track at a time by name and fades it out between scenes. It lives for the
// whole program; should another be made, the newest takes over the music player.
class ThemeManager : public engine::Behaviour {
 public:
  static ThemeManager* instance;

  std::unique_ptr<engine::AudioPlayer> source;
  SaveData* saveData = nullptr;
  std::vector<AudioDataPtr> audioDataSets;
  std::vector<Sound> sounds;

  ThemeManager() = default;
  ThemeManager(const ThemeManager& other) : engine::Behaviour(other) {}

  void Awake() override;
  void OnDestroy() override;
  void Play(std::string_view trackName);
  // The fade-out; callers start it and need not wait.
  engine::Routine Stop();
  void StartStop();
  void Pause();
  void UnPause();
  void UpdateMusicVolume();
  // The loaded clip's own name, which is not always the track's name.
  std::string GetCurrentTrackName() const;
  bool IsPlaying() const { return source && source->IsPlaying(); }

 private:
  bool IsFading(int track) const;
  // Stops the faded track at once and gives the player back its volume from before the fade.
  void EndFade();

  int track_ = 0;  // counts the tracks started, so a fade knows the one it began with
  int fadeTrack_ = 0;
  bool fading_ = false;
  float fadeFrom_ = 0;
};

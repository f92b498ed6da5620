#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioSystem;

// A sound source: one clip of its own that Play restarts, plus any number of overlapping one-shots.
// Volume and pitch apply to all of its voices; pause, unpause and stop too. Delays count real
// time, through the owning system's Update.
class AudioPlayer {
 public:
  static constexpr float kMinPitch = 0.05f, kMaxPitch = 3.0f;

  explicit AudioPlayer(AudioSystem& system);
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  // A different clip stops the player's own voice (one-shots play on).
  void SetClip(std::shared_ptr<AudioClip> clip);
  const std::shared_ptr<AudioClip>& GetClip() const { return clip_; }

  // Starts the clip from its beginning, cutting off its previous play.
  void Play();
  // Play after `seconds` (0 or less: at once); counts as playing while it waits.
  void PlayDelayed(float seconds);
  // Plays `clip` as an extra voice over whatever plays; `volumeScale` multiplies the volume.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  // Holds every voice and the wait of a delayed play where they are.
  void Pause();
  // Goes on from where Pause held; nothing when not paused.
  void UnPause();
  // Ends every voice of the player and any delayed play.
  void Stop();

  // 0 to 1.
  void SetVolume(float volume);
  float GetVolume() const { return volume_; }
  // Playback speed (and so pitch), kept within kMinPitch to kMaxPitch.
  void SetPitch(float pitch);
  float GetPitch() const { return pitch_; }
  void SetLoop(bool loop);
  bool GetLoop() const { return loop_; }

  // True while any voice sounds or a delayed play waits; false while paused.
  bool IsPlaying() const;
  bool IsPaused() const { return paused_; }
  // Seconds into the player's own clip (0 when it is not playing).
  float GetTime() const;

 private:
  friend class AudioSystem;
  struct OneShot {
    VoiceId voice;
    float volumeScale;
  };
  void Update(float unscaledDeltaTime);
  void StartOwnVoice();
  void StopOwnVoice();
  AudioDevice* Device() const;
  static bool EnsureLoaded(AudioClip& clip);

  AudioSystem* system_;
  std::shared_ptr<AudioClip> clip_;
  VoiceId voice_ = kNoVoice;
  float delay_ = -1;  // seconds left before a delayed play; negative when none waits
  std::vector<OneShot> oneShots_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool paused_ = false;
};

}  // namespace engine

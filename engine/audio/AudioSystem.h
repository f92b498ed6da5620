#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioPlayer;

// The sound output of one world and the players on it. The world calls Update once a frame with
// the real (unscaled) frame time: it moves the null output's voices on, starts delayed plays that
// are due and lets go of finished one-shots.
class AudioSystem {
 public:
  // Without a device, sound goes to a NullAudioDevice.
  explicit AudioSystem(std::unique_ptr<AudioDevice> device = nullptr);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  AudioDevice& GetDevice() { return *device_; }
  void Update(float unscaledDeltaTime);

 private:
  friend class AudioPlayer;
  std::unique_ptr<AudioDevice> device_;
  std::vector<AudioPlayer*> players_;
};

}  // namespace engine

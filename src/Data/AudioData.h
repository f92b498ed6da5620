#pragma once

#include <memory>
#include <string>
#include <vector>

// One named sound or music track of an audio list.
struct Sound {
  std::string name;
  std::string clip;
  float volume = 1;
  float pitch = 1;
  float pitchVariance = 0.1f;
  float delay = 0;
  bool loop = false;
};

// A list of sounds: the effects of a scene, or a list of music themes.
class AudioData {
 public:
  const std::string& GetName() const { return name; }
  const std::vector<Sound>& GetSounds() const { return sounds; }

  std::string name;
  std::vector<Sound> sounds;
};

using AudioDataPtr = std::shared_ptr<const AudioData>;

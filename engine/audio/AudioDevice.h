#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// A voice is one playing instance of a clip; ids are never reused, so a stale id is harmless.
using VoiceId = uint32_t;
inline constexpr VoiceId kNoVoice = 0;

// What players ask of the sound output. Every call with an unknown id does nothing.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Starts `clip` from its beginning; kNoVoice when it cannot (logged).
  virtual VoiceId Start(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop) = 0;
  // Ends the voice and forgets it.
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetPitch(VoiceId voice, float pitch) = 0;
  virtual void SetLoop(VoiceId voice, bool loop) = 0;
  // True once a voice that does not loop has played to its end (and for unknown ids).
  virtual bool IsFinished(VoiceId voice) const = 0;
  // Seconds into the clip.
  virtual double GetTime(VoiceId voice) const = 0;
  // Once a frame, with the real time since the last one.
  virtual void Update(float unscaledDeltaTime) = 0;
  virtual std::string_view GetName() const = 0;
};

}  // namespace engine

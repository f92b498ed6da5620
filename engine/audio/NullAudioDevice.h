#pragma once

#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Sound output that plays nothing but keeps time: voices advance by the frame time (times their
// pitch) and finish at the end of their clip. With `decodeStreams` a streamed clip is opened when it
// starts and decoded as it plays, as a real output would, so a stream that cannot be read fails
// here too (for tests of the decoding). Used headless, in tests, and when no sound device can be
// opened: headless runs and simulations keep time without paying for decoders.
class NullAudioDevice : public AudioDevice {
 public:
  explicit NullAudioDevice(bool decodeStreams = false) : decodeStreams_(decodeStreams) {}

  struct Voice {
    VoiceId id = kNoVoice;
    std::shared_ptr<const AudioClip> clip;
    double time = 0;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    bool finished = false;
    std::shared_ptr<AudioStream> stream;  // a streamed clip's decoder
    size_t decoded = 0;                   // frames decoded so far, loops included
  };

  VoiceId Start(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPitch(VoiceId voice, float pitch) override;
  void SetLoop(VoiceId voice, bool loop) override;
  bool IsFinished(VoiceId voice) const override;
  double GetTime(VoiceId voice) const override;
  void Update(float unscaledDeltaTime) override;
  std::string_view GetName() const override { return "null"; }

  // The voices started and not yet stopped, finished ones included; for tests and tools.
  const std::vector<Voice>& GetVoices() const { return voices_; }
  // Voices that are sounding: started, not paused, not finished.
  int CountSounding() const;
  const Voice* FindVoice(VoiceId voice) const;

 private:
  Voice* Find(VoiceId voice);
  // Decodes what the voice has played since the last frame.
  void Decode(Voice& voice);
  bool decodeStreams_;
  std::vector<Voice> voices_;
  std::vector<int16_t> scratch_;
  VoiceId nextId_ = 1;
};

}  // namespace engine

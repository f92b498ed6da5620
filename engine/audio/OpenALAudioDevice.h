#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Sound through OpenAL Soft on the system's default output. Clips are copied into OpenAL buffers
// the first time they play and kept while they live and their data is unchanged; a streamed clip
// is decoded into a few buffers queued on its voice and refilled as they play (Update).
class OpenALAudioDevice : public AudioDevice {
 public:
  // The default output, or, when none can be opened (a machine without sound, CI), a
  // NullAudioDevice after one log line.
  static std::unique_ptr<AudioDevice> Open();

  ~OpenALAudioDevice() override;

  VoiceId Start(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPitch(VoiceId voice, float pitch) override;
  void SetLoop(VoiceId voice, bool loop) override;
  bool IsFinished(VoiceId voice) const override;
  double GetTime(VoiceId voice) const override;
  void Update(float unscaledDeltaTime) override;
  std::string_view GetName() const override { return "OpenAL"; }

 private:
  struct State;
  explicit OpenALAudioDevice(std::unique_ptr<State> state);
  VoiceId StartStream(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop);
  std::unique_ptr<State> state_;
};

}  // namespace engine

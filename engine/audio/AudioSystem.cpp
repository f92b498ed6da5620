#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/NullAudioDevice.h"

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {
  if (!device_) device_ = std::make_unique<NullAudioDevice>();
}

AudioSystem::~AudioSystem() {
  // Players that outlive the system fall silent; their calls then do nothing.
  for (AudioPlayer* player : players_) {
    player->Stop();
    player->system_ = nullptr;
  }
}

void AudioSystem::Update(float unscaledDeltaTime) {
  device_->Update(unscaledDeltaTime);
  for (AudioPlayer* player : players_) player->Update(unscaledDeltaTime);
}

}  // namespace engine

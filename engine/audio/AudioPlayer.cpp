/*
 * Plays one main clip and any number of overlapping one-shots through the system's device. The
 * player keeps only voice ids: voice_ for the main clip, where kNoVoice means none, and oneShots_
 * for the rest. Setters store their value first and then pass it to the live voices, so later
 * starts use it too. Update has to run each frame, as it counts down a delayed start and releases
 * finished voices.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

AudioPlayer::AudioPlayer(AudioSystem& system) : system_(&system) {
  // The system holds a plain pointer to this player, which the destructor takes out again.
  system.players_.push_back(this);
}

AudioPlayer::~AudioPlayer() {
  // With no system there is no device to stop voices on and no list to leave.
  if (system_ == nullptr) return;
  Stop();
  std::erase(system_->players_, this);
}

AudioDevice* AudioPlayer::Device() const {
  return system_ != nullptr ? system_->device_.get() : nullptr;
}

bool AudioPlayer::EnsureLoaded(AudioClip& clip) {
  return clip.IsLoaded() || clip.LoadAudioData();
}

void AudioPlayer::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again leaves its playback and any pending delay alone.
  if (clip == clip_) return;
  StopOwnVoice();
  delay_ = -1;
  clip_ = std::move(clip);
}

void AudioPlayer::Play() {
  delay_ = -1;
  paused_ = false;
  StartOwnVoice();
}

void AudioPlayer::PlayDelayed(float seconds) {
  if (seconds <= 0) {
    Play();
    return;
  }
  // The current voice ends now, not when the delay runs out; one-shots play on.
  StopOwnVoice();
  paused_ = false;
  delay_ = seconds;
}

void AudioPlayer::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  AudioDevice* device = Device();
  if (device == nullptr || !clip || !EnsureLoaded(*clip)) return;
  // The scale is kept with the voice so that SetVolume can work out the product again: at volume
  // 0.5 a scale of 1.5 plays at 0.75, and at volume 1 it is capped at 1.
  const float scale = std::max(0.0f, volumeScale);
  const VoiceId voice =
      device->Start(std::move(clip), std::clamp(volume_ * scale, 0.0f, 1.0f), pitch_, false);
  if (voice == kNoVoice) return;
  // A one-shot started on a paused player waits for UnPause with the others.
  if (paused_) device->SetPaused(voice, true);
  oneShots_.push_back({voice, scale});
}

void AudioPlayer::Pause() {
  AudioDevice* device = Device();
  if (device == nullptr || paused_) return;
  paused_ = true;
  if (voice_ != kNoVoice) device->SetPaused(voice_, true);
  for (const OneShot& shot : oneShots_) device->SetPaused(shot.voice, true);
}

void AudioPlayer::UnPause() {
  AudioDevice* device = Device();
  if (device == nullptr || !paused_) return;
  paused_ = false;
  if (voice_ != kNoVoice) device->SetPaused(voice_, false);
  for (const OneShot& shot : oneShots_) device->SetPaused(shot.voice, false);
}

void AudioPlayer::Stop() {
  delay_ = -1;
  paused_ = false;
  StopOwnVoice();
  if (AudioDevice* device = Device()) {
    for (const OneShot& shot : oneShots_) device->Stop(shot.voice);
  }
  oneShots_.clear();
}

void AudioPlayer::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  AudioDevice* device = Device();
  if (device == nullptr) return;
  if (voice_ != kNoVoice) device->SetVolume(voice_, volume_);
  for (const OneShot& shot : oneShots_)
    device->SetVolume(shot.voice, std::min(1.0f, volume_ * shot.volumeScale));
}

void AudioPlayer::SetPitch(float pitch) {
  pitch_ = std::clamp(pitch, kMinPitch, kMaxPitch);
  AudioDevice* device = Device();
  if (device == nullptr) return;
  if (voice_ != kNoVoice) device->SetPitch(voice_, pitch_);
  for (const OneShot& shot : oneShots_) device->SetPitch(shot.voice, pitch_);
}

void AudioPlayer::SetLoop(bool loop) {
  loop_ = loop;
  if (AudioDevice* device = Device(); device != nullptr && voice_ != kNoVoice) device->SetLoop(voice_, loop_);
}

bool AudioPlayer::IsPlaying() const {
  const AudioDevice* device = Device();
  if (device == nullptr || paused_) return false;
  // -1 means no delay, so zero or more is a start still pending, which counts as playing.
  if (delay_ >= 0) return true;
  if (voice_ != kNoVoice && !device->IsFinished(voice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [device](const OneShot& shot) { return !device->IsFinished(shot.voice); });
}

float AudioPlayer::GetTime() const {
  const AudioDevice* device = Device();
  return device != nullptr && voice_ != kNoVoice ? static_cast<float>(device->GetTime(voice_)) : 0.0f;
}

void AudioPlayer::Update(float unscaledDeltaTime) {
  // Needs a system with a device, since the pointer is dereferenced unchecked.
  AudioDevice& device = *Device();
  // Returning here also freezes a pending delay.
  if (paused_) return;
  if (delay_ >= 0) {
    // A delay of 0.04 s with 0.016 s frames goes to 0.024, 0.008, then -0.008, and starts on the
    // third update.
    delay_ -= unscaledDeltaTime;
    if (delay_ <= 0) {
      delay_ = -1;
      StartOwnVoice();
    }
  }
  if (voice_ != kNoVoice && device.IsFinished(voice_)) StopOwnVoice();
  for (size_t i = 0; i < oneShots_.size();) {
    if (device.IsFinished(oneShots_[i].voice)) {
      device.Stop(oneShots_[i].voice);
      // Order among one-shots does not matter, so the last fills the gap; i stays put to check the
      // one moved in.
      oneShots_[i] = oneShots_.back();
      oneShots_.pop_back();
    } else {
      ++i;
    }
  }
}

void AudioPlayer::StartOwnVoice() {
  // Ends the old voice before any check, so a missing clip or failed load leaves the player
  // silent.
  StopOwnVoice();
  AudioDevice* device = Device();
  if (device == nullptr || !clip_) return;
  if (!EnsureLoaded(*clip_)) return;
  voice_ = device->Start(clip_, volume_, pitch_, loop_);
}

void AudioPlayer::StopOwnVoice() {
  if (voice_ == kNoVoice) return;
  if (AudioDevice* device = Device()) device->Stop(voice_);
  // Cleared even without a device, so the id is not used again.
  voice_ = kNoVoice;
}

}  // namespace engine

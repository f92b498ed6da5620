/*
 * Keeps a list of voices whose clocks advance in Update, without sending sound anywhere. Start
 * adds a voice and Stop removes it; one that finishes in between stays listed, so its time can
 * still be asked for. When streams are decoded, Update moves a voice's clock first and Decode then
 * reads the stream up to that time, through one scratch buffer shared by the voices.
 */
#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr size_t kScratchFrames = 4096;
}

VoiceId NullAudioDevice::Start(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop) {
  if (!clip) return kNoVoice;
  Voice voice;
  // Opening a stream builds its decoder's tables, which costs a simulated battle more than all its
  // rules: without decoding, a streamed clip only keeps time like any other.
  if (clip->IsStreamed() && decodeStreams_) {
    voice.stream = clip->OpenStream();
    if (!voice.stream) return kNoVoice;
    // Room for stereo, the widest clip a stream can have; a device that decodes nothing never
    // allocates it.
    if (scratch_.empty()) scratch_.resize(kScratchFrames * 2);
  }
  voice.id = nextId_++;
  // An empty clip is finished from the start. The length has to be read before the clip is moved
  // into the voice.
  voice.finished = clip->GetLength() <= 0;
  voice.clip = std::move(clip);
  voice.volume = volume;
  voice.pitch = pitch;
  voice.loop = loop;
  voices_.push_back(std::move(voice));
  return voices_.back().id;
}

void NullAudioDevice::Stop(VoiceId voice) {
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void NullAudioDevice::SetPaused(VoiceId voice, bool paused) {
  if (Voice* v = Find(voice)) v->paused = paused;
}
void NullAudioDevice::SetVolume(VoiceId voice, float volume) {
  if (Voice* v = Find(voice)) v->volume = volume;
}
void NullAudioDevice::SetPitch(VoiceId voice, float pitch) {
  if (Voice* v = Find(voice)) v->pitch = pitch;
}
// Turning looping on does not revive a finished voice, since Update skips it.
void NullAudioDevice::SetLoop(VoiceId voice, bool loop) {
  if (Voice* v = Find(voice)) v->loop = loop;
}

bool NullAudioDevice::IsFinished(VoiceId voice) const {
  const Voice* v = FindVoice(voice);
  return v == nullptr || v->finished;
}

double NullAudioDevice::GetTime(VoiceId voice) const {
  const Voice* v = FindVoice(voice);
  return v != nullptr ? v->time : 0.0;
}

void NullAudioDevice::Update(float unscaledDeltaTime) {
  for (Voice& v : voices_) {
    if (v.paused || v.finished) continue;
    const double length = v.clip->GetLength();
    v.time += static_cast<double>(unscaledDeltaTime) * v.pitch;
    if (v.time >= length) {
      if (v.loop && length > 0) {
        // Keeps what ran past the end: a 10 s clip at 9.9 s that advances 0.3 s lands at 0.2 s.
        v.time = std::fmod(v.time, length);
      } else {
        v.time = length;
        v.finished = true;
      }
    }
    // Runs also in the update that finishes the voice, so the clip's last frames are decoded
    // before later updates skip it.
    if (v.stream && decodeStreams_) Decode(v);
  }
}

void NullAudioDevice::Decode(Voice& v) {
  AudioStream& stream = *v.stream;
  const auto channels = static_cast<size_t>(stream.GetChannels());
  const size_t frames = stream.GetFrameCount();
  const auto at = std::min(frames, static_cast<size_t>(v.time * stream.GetSampleRate()));
  // Frames from the stream's position up to the voice's time, round the loop when it wrapped.
  size_t due = v.finished                   ? frames - std::min(frames, stream.GetPosition())
               : at >= stream.GetPosition() ? at - stream.GetPosition()
                                            : frames - stream.GetPosition() + at;
  while (due > 0) {
    const size_t want = std::min(due, kScratchFrames);
    const size_t got = stream.Read(std::span(scratch_).first(want * channels), v.loop);
    v.decoded += got;
    due -= want;
    if (got < want) {
      // The data ended before the clip's length: the voice ends with it.
      v.finished = true;
      break;
    }
  }
}

int NullAudioDevice::CountSounding() const {
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.paused && !v.finished; }));
}

// The pointer holds only until Start or Stop changes the list.
const NullAudioDevice::Voice* NullAudioDevice::FindVoice(VoiceId voice) const {
  for (const Voice& v : voices_) {
    if (v.id == voice) return &v;
  }
  return nullptr;
}

NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) {
  return const_cast<Voice*>(static_cast<const NullAudioDevice*>(this)->FindVoice(voice));
}

}  // namespace engine

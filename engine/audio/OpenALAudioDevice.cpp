#include "engine/audio/OpenALAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// A streamed voice keeps this many buffers of decoded sound queued on its source, refilled as they
// play: about 1.5 s of a 22050 Hz theme, enough to ride out a long frame.
constexpr size_t kStreamBuffers = 4;
constexpr size_t kStreamFrames = 8192;
constexpr size_t kNoBuffer = static_cast<size_t>(-1);
}  // namespace

struct OpenALAudioDevice::State {
  struct Buffer {
    const AudioClip* key = nullptr;
    // Weak, so that a cached buffer does not keep its clip alive; Update sees from it that the
    // clip is gone.
    std::weak_ptr<const AudioClip> clip;
    uint32_t version = 0;
    ALuint buffer = 0;
    // Number of entries in voices that use this buffer: Start raises it, Release lowers it. The
    // buffer may be deleted only at 0, as OpenAL refuses to delete one still attached to a source.
    int users = 0;
  };
  // The decoder of a streamed voice and its buffers in the order they are queued.
  struct Stream {
    std::unique_ptr<AudioStream> decoder;
    std::array<ALuint, kStreamBuffers> buffers{};
    std::array<size_t, kStreamBuffers> starts{};  // the clip frame each queued buffer begins at
    size_t head = 0;                              // the first queued buffer
    size_t queued = 0;
    bool loop = false;
    bool ended = false;  // decoded to the end of a clip that does not loop
  };
  struct Voice {
    VoiceId id = kNoVoice;
    ALuint source = 0;
    size_t buffer = kNoBuffer;  // index into buffers; kNoBuffer for a streamed voice
    std::shared_ptr<const AudioClip> clip;
    bool paused = false;
    std::unique_ptr<Stream> stream;
  };

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::vector<Buffer> buffers;
  std::vector<Voice> voices;
  std::vector<ALuint> freeSources;
  std::vector<int16_t> scratch = std::vector<int16_t>(kStreamFrames * 2);
  VoiceId nextId = 1;
  bool reportedSourceLimit = false;

  Voice* Find(VoiceId id) {
    for (Voice& voice : voices) {
      if (voice.id == id) return &voice;
    }
    return nullptr;
  }
  const Voice* Find(VoiceId id) const { return const_cast<State*>(this)->Find(id); }

  // The buffer holding the clip's current data, made when there is none.
  std::optional<size_t> BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    for (size_t i = 0; i < buffers.size(); ++i) {
      const Buffer& b = buffers[i];
      // The address alone is not enough: a new clip may be allocated where a dead one was, and
      // then the lock gives null or another clip. Changed data fails the version test and gets a
      // new buffer, while voices already playing keep the old one.
      if (b.key == clip.get() && b.version == clip->GetDataVersion() && b.clip.lock() == clip) return i;
    }
    if (!clip->IsLoaded() || clip->GetSamples().empty()) return std::nullopt;
    ALuint buffer = 0;
    // Clears any earlier error, so that the check below speaks only for the calls made here.
    alGetError();
    alGenBuffers(1, &buffer);
    const auto samples = clip->GetSamples();
    alBufferData(buffer, clip->GetChannels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip->GetSampleRate());
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
      Log::Error("OpenAL cannot take the sound \"", clip->GetName(), "\" (error ", error, ")");
      // Generating the buffer may itself have failed, in which case there is nothing to delete.
      if (alIsBuffer(buffer)) alDeleteBuffers(1, &buffer);
      return std::nullopt;
    }
    buffers.push_back({clip.get(), clip, clip->GetDataVersion(), buffer, 0});
    return buffers.size() - 1;
  }

  std::optional<ALuint> TakeSource() {
    if (!freeSources.empty()) {
      // A reused source is still centred from when it was made; Start sets everything else that
      // varies between voices.
      const ALuint source = freeSources.back();
      freeSources.pop_back();
      return source;
    }
    ALuint source = 0;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
      // Too many sounds at once: the newest is dropped, and said once.
      if (!reportedSourceLimit)
        Log::Warning("OpenAL has no more voices; further sounds are dropped while it is full");
      reportedSourceLimit = true;
      return std::nullopt;
    }
    // Sounds are not placed in space: each plays as it is, centred.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    return source;
  }

  // Decodes the next piece of the stream into `buffer` and queues it; false at the end of a clip
  // that does not loop.
  bool Queue(Voice& voice, ALuint buffer) {
    Stream& stream = *voice.stream;
    if (stream.ended) return false;
    const auto channels = static_cast<size_t>(stream.decoder->GetChannels());
    const size_t start = stream.decoder->GetPosition();
    const size_t frames =
        stream.decoder->Read(std::span(scratch).first(kStreamFrames * channels), stream.loop);
    if (frames < kStreamFrames) stream.ended = true;
    if (frames == 0) return false;
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, scratch.data(),
                 static_cast<ALsizei>(frames * channels * sizeof(int16_t)), stream.decoder->GetSampleRate());
    alSourceQueueBuffers(voice.source, 1, &buffer);
    stream.starts[(stream.head + stream.queued) % kStreamBuffers] = start;
    stream.buffers[(stream.head + stream.queued) % kStreamBuffers] = buffer;
    ++stream.queued;
    return true;
  }

  // Takes the buffers the source has played off its queue and fills them again.
  void Refill(Voice& voice) {
    Stream& stream = *voice.stream;
    ALint processed = 0;
    alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0 && stream.queued > 0; --processed) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(voice.source, 1, &buffer);
      stream.head = (stream.head + 1) % kStreamBuffers;
      --stream.queued;
      if (!Queue(voice, buffer)) alDeleteBuffers(1, &buffer);
    }
    // A frame long enough to play every queued buffer stops the source; it goes on where it was.
    ALint sourceState = 0;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &sourceState);
    if (sourceState == AL_STOPPED && stream.queued > 0 && !voice.paused) alSourcePlay(voice.source);
  }

  void Release(Voice& voice) {
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    freeSources.push_back(voice.source);
    if (voice.stream) {
      for (size_t i = 0; i < voice.stream->queued; ++i)
        alDeleteBuffers(1, &voice.stream->buffers[(voice.stream->head + i) % kStreamBuffers]);
      voice.stream->queued = 0;
    } else {
      --buffers[voice.buffer].users;
    }
  }
};

std::unique_ptr<AudioDevice> OpenALAudioDevice::Open() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (device == nullptr) {
    Log::Warning("No sound device could be opened; the game plays silently");
    return std::make_unique<NullAudioDevice>();
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  // From here on the al calls act on this context, so it must be current before any source or
  // buffer is made.
  if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
    Log::Warning("The sound device could not be set up; the game plays silently");
    if (context != nullptr) alcDestroyContext(context);
    alcCloseDevice(device);
    return std::make_unique<NullAudioDevice>();
  }
  auto state = std::make_unique<State>();
  state->device = device;
  state->context = context;
  state->voices.reserve(64);
  state->freeSources.reserve(64);
  Log::Info("Sound output: ", alcGetString(device, ALC_DEVICE_SPECIFIER));
  return std::unique_ptr<AudioDevice>(new OpenALAudioDevice(std::move(state)));
}

OpenALAudioDevice::OpenALAudioDevice(std::unique_ptr<State> state) : state_(std::move(state)) {}

OpenALAudioDevice::~OpenALAudioDevice() {
  // Release moves each voice's source into freeSources, so the single delete below covers both
  // used and idle sources. Sources go before buffers, and both before the context that owns them.
  for (State::Voice& voice : state_->voices) state_->Release(voice);
  state_->voices.clear();
  if (!state_->freeSources.empty()) {
    alDeleteSources(static_cast<ALsizei>(state_->freeSources.size()), state_->freeSources.data());
  }
  for (const State::Buffer& buffer : state_->buffers) alDeleteBuffers(1, &buffer.buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(state_->context);
  alcCloseDevice(state_->device);
}

VoiceId OpenALAudioDevice::Start(std::shared_ptr<const AudioClip> clip, float volume, float pitch,
                                 bool loop) {
  if (!clip) return kNoVoice;
  if (clip->IsStreamed()) return StartStream(std::move(clip), volume, pitch, loop);
  const std::optional<size_t> buffer = state_->BufferFor(clip);
  if (!buffer) return kNoVoice;
  const std::optional<ALuint> source = state_->TakeSource();
  if (!source) return kNoVoice;
  state_->reportedSourceLimit = false;
  alSourcei(*source, AL_BUFFER, static_cast<ALint>(state_->buffers[*buffer].buffer));
  alSourcef(*source, AL_GAIN, volume);
  alSourcef(*source, AL_PITCH, pitch);
  alSourcei(*source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcePlay(*source);
  ++state_->buffers[*buffer].users;
  const VoiceId id = state_->nextId++;
  state_->voices.push_back({id, *source, *buffer, std::move(clip), false, nullptr});
  return id;
}

VoiceId OpenALAudioDevice::StartStream(std::shared_ptr<const AudioClip> clip, float volume, float pitch,
                                       bool loop) {
  auto stream = std::make_unique<State::Stream>();
  stream->decoder = clip->OpenStream();
  if (!stream->decoder) return kNoVoice;
  stream->loop = loop;
  const std::optional<ALuint> source = state_->TakeSource();
  if (!source) return kNoVoice;
  state_->reportedSourceLimit = false;
  State::Voice voice{state_->nextId++, *source, kNoBuffer, std::move(clip), false, std::move(stream)};
  alSourcef(voice.source, AL_GAIN, volume);
  alSourcef(voice.source, AL_PITCH, pitch);
  alSourcei(voice.source, AL_LOOPING, AL_FALSE);  // the decoder loops; the queue plays once
  for (size_t i = 0; i < kStreamBuffers; ++i) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (!state_->Queue(voice, buffer)) {
      alDeleteBuffers(1, &buffer);
      break;
    }
  }
  if (voice.stream->queued == 0) {
    Log::Error("The sound \"", voice.clip->GetName(), "\" has nothing to play");
    state_->freeSources.push_back(voice.source);
    return kNoVoice;
  }
  alSourcePlay(voice.source);
  state_->voices.push_back(std::move(voice));
  return state_->voices.back().id;
}

void OpenALAudioDevice::Stop(VoiceId voice) {
  auto& voices = state_->voices;
  for (size_t i = 0; i < voices.size(); ++i) {
    if (voices[i].id != voice) continue;
    state_->Release(voices[i]);
    voices.erase(voices.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

void OpenALAudioDevice::SetPaused(VoiceId voice, bool paused) {
  State::Voice* v = state_->Find(voice);
  if (v == nullptr || v->paused == paused) return;
  ALint sourceState = 0;
  alGetSourcei(v->source, AL_SOURCE_STATE, &sourceState);
  if (paused && sourceState == AL_PLAYING) alSourcePause(v->source);
  // Resumes only a source that is really paused: playing a stopped one would start its sound again
  // from the beginning.
  if (!paused && sourceState == AL_PAUSED) alSourcePlay(v->source);
  v->paused = paused;
}

void OpenALAudioDevice::SetVolume(VoiceId voice, float volume) {
  if (State::Voice* v = state_->Find(voice)) alSourcef(v->source, AL_GAIN, volume);
}

void OpenALAudioDevice::SetPitch(VoiceId voice, float pitch) {
  if (State::Voice* v = state_->Find(voice)) alSourcef(v->source, AL_PITCH, pitch);
}

void OpenALAudioDevice::SetLoop(VoiceId voice, bool loop) {
  State::Voice* v = state_->Find(voice);
  if (v == nullptr) return;
  if (!v->stream) {
    alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    return;
  }
  v->stream->loop = loop;
  // A clip decoded to its end goes round again once it loops.
  if (loop && v->stream->ended && v->stream->decoder->GetPosition() >= v->stream->decoder->GetFrameCount())
    v->stream->ended = false;
}

bool OpenALAudioDevice::IsFinished(VoiceId voice) const {
  const State::Voice* v = state_->Find(voice);
  if (v == nullptr) return true;
  ALint sourceState = 0;
  alGetSourcei(v->source, AL_SOURCE_STATE, &sourceState);
  // A stream that stopped short of its end has only run dry for a frame; Update starts it again.
  return sourceState == AL_STOPPED && (!v->stream || v->stream->ended);
}

double OpenALAudioDevice::GetTime(VoiceId voice) const {
  const State::Voice* v = state_->Find(voice);
  if (v == nullptr) return 0.0;
  if (v->stream) {
    // The offset counts from the first queued buffer, which began at a known frame of the clip.
    ALint offset = 0;
    alGetSourcei(v->source, AL_SAMPLE_OFFSET, &offset);
    const AudioStream& decoder = *v->stream->decoder;
    const size_t start = v->stream->queued > 0 ? v->stream->starts[v->stream->head] : decoder.GetPosition();
    const size_t frames = std::max<size_t>(1, decoder.GetFrameCount());
    return static_cast<double>((start + static_cast<size_t>(std::max(0, offset))) % frames) /
           decoder.GetSampleRate();
  }
  ALfloat seconds = 0;
  alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void OpenALAudioDevice::Update(float unscaledDeltaTime) {
  (void)unscaledDeltaTime;  // OpenAL keeps its own time
  for (State::Voice& voice : state_->voices)
    if (voice.stream) state_->Refill(voice);
  // Buffers of clips that are gone or whose data changed are dropped once nothing plays them.
  auto& buffers = state_->buffers;
  for (size_t i = buffers.size(); i-- > 0;) {
    State::Buffer& b = buffers[i];
    if (b.users > 0) continue;
    const std::shared_ptr<const AudioClip> clip = b.clip.lock();
    if (clip && clip->GetDataVersion() == b.version) continue;
    alDeleteBuffers(1, &b.buffer);
    // Keep voice indices valid: move the last buffer into this slot and repoint its voices.
    const size_t last = buffers.size() - 1;
    if (i != last) {
      buffers[i] = std::move(buffers[last]);
      for (State::Voice& voice : state_->voices) {
        if (voice.buffer == last) voice.buffer = i;
      }
    }
    buffers.pop_back();
  }
}

}  // namespace engine

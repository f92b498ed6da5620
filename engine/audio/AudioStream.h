#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Decodes an Ogg Vorbis clip piece by piece, so a long theme is never held as samples. The clip may
// be a stretch of the stream (`begin`, `frames`): a looping theme is encoded with a little of its
// end before its start and of its start after its end, so both sides of the loop point decode
// from the middle of continuous sound and the seam joins as any other two samples do.
class AudioStream {
 public:
  struct Info {
    int channels = 0;
    int sampleRate = 0;
    size_t begin = 0;   // first frame of the clip in the stream
    size_t frames = 0;  // frames of the clip
  };

  // The shape of an Ogg Vorbis stream and of the clip in it: the whole stream, or the stretch its
  // "LOOPSTART" and "LOOPLENGTH" comments (in frames) mark. Nothing (logged) when the bytes are not
  // one, are not mono or stereo, or mark a stretch the stream does not hold.
  static std::optional<Info> Probe(std::span<const uint8_t> bytes, std::string_view source);
  // A decoder at the clip's first frame; nothing (logged) when the bytes cannot be read.
  static std::unique_ptr<AudioStream> Open(std::shared_ptr<const std::vector<uint8_t>> bytes,
                                           std::string name);

  ~AudioStream();
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  int GetChannels() const { return info_.channels; }
  int GetSampleRate() const { return info_.sampleRate; }
  size_t GetFrameCount() const { return info_.frames; }
  // Frames into the clip of the next frame Read gives.
  size_t GetPosition() const { return position_; }
  // Fills `out` (interleaved, whole frames) from the position on; with `loop` it goes on from the
  // clip's start after its end, so only a clip that does not loop gives fewer frames than asked,
  // at its end. A stream that breaks off is logged and ends there.
  size_t Read(std::span<int16_t> out, bool loop);
  // Moves to `frame` of the clip; false (logged) when it cannot.
  bool Seek(size_t frame);

 private:
  struct State;
  AudioStream(std::unique_ptr<State> state, Info info, std::string name);

  std::unique_ptr<State> state_;
  Info info_;
  std::string name_;
  size_t position_ = 0;
  bool broken_ = false;
};

}  // namespace engine

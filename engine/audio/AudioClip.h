#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioStream.h"

namespace engine {

// Sound data: 16-bit PCM, mono or stereo (samples interleaved left, right), at a sample rate.
// Clips are shared between the players that play them. A clip read from Ogg Vorbis stays
// compressed: it is streamed, and players decode it as it plays (OpenStream).
class AudioClip {
 public:
  // Bad shapes (other than one or two channels, a rate of 0, a sample count that is not whole
  // frames) are logged and give an empty clip.
  AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples);

  // Reads a RIFF WAVE file of 8- or 16-bit PCM, mono or stereo; nothing (logged) when it cannot.
  // The clip is named after the file without its extension.
  static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file);
  // The same from bytes in memory; `source` names them in log lines.
  static std::shared_ptr<AudioClip> DecodeWav(std::span<const uint8_t> bytes, std::string name,
                                              std::string_view source);
  // Reads an Ogg Vorbis file as a streamed clip; nothing (logged) when it cannot be played.
  static std::shared_ptr<AudioClip> LoadOgg(const std::filesystem::path& file);
  static std::shared_ptr<AudioClip> DecodeOgg(std::vector<uint8_t> bytes, std::string name,
                                              std::string_view source);
  // An ".ogg" file as Ogg Vorbis, any other as WAVE.
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);
  // The file of the clip called `clip` (such as "Music/Boss01") in `folder`: its ".wav" when there
  // is one, so a file made by hand wins over the build's compressed twin, else its ".ogg"; empty
  // when there is neither.
  static std::filesystem::path FindFile(const std::filesystem::path& folder, std::string_view clip);
  // Writes the clip as 16-bit PCM WAVE; false (logged) when it cannot.
  bool SaveWav(const std::filesystem::path& file) const;

  const std::string& GetName() const { return name_; }
  int GetChannels() const { return channels_; }
  int GetSampleRate() const { return sampleRate_; }
  // Frames (one sample per channel) and length in seconds; both stay known while the data is unloaded.
  size_t GetFrameCount() const { return frameCount_; }
  double GetLength() const { return sampleRate_ > 0 ? static_cast<double>(frameCount_) / sampleRate_ : 0.0; }
  // Empty for a streamed clip, whose samples are only ever decoded a piece at a time.
  std::span<const int16_t> GetSamples() const { return samples_; }

  bool IsStreamed() const { return streamed_; }
  // A decoder at the start of a streamed clip; it keeps the data it reads, so unloading the clip
  // does not cut off a voice playing it. Nothing for a clip in memory or unloaded, or (logged)
  // when the data cannot be decoded.
  std::unique_ptr<AudioStream> OpenStream() const;
  // The whole clip as samples in memory, for tools and checks (a copy when it is not streamed);
  // nothing (logged) when it is unloaded or cannot be decoded.
  std::shared_ptr<const AudioClip> Decoded() const;

  bool IsLoaded() const { return loaded_; }
  // Frees the sample data of a clip read from a file (LoadAudioData reads it again); a clip made
  // from samples has nowhere to reload them from and keeps them. Returns whether data was freed.
  bool UnloadAudioData();
  // Reads the data back when it was unloaded; false (logged) when the file cannot be read.
  bool LoadAudioData();
  // Changes whenever the data is unloaded or loaded again, so back ends know a copy is stale.
  uint32_t GetDataVersion() const { return dataVersion_; }

 private:
  std::string name_;
  int channels_ = 1;
  int sampleRate_ = 0;
  size_t frameCount_ = 0;
  std::vector<int16_t> samples_;
  bool streamed_ = false;
  std::shared_ptr<const std::vector<uint8_t>> encoded_;  // a streamed clip's Ogg Vorbis bytes
  std::filesystem::path source_;
  bool loaded_ = true;
  uint32_t dataVersion_ = 1;
};

}  // namespace engine

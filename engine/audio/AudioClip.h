#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Sound data: 16-bit PCM, mono or stereo (samples interleaved left, right), at a sample rate.
// Clips are shared between the players that play them.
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
  // Writes the clip as 16-bit PCM WAVE; false (logged) when it cannot.
  bool SaveWav(const std::filesystem::path& file) const;

  const std::string& GetName() const { return name_; }
  int GetChannels() const { return channels_; }
  int GetSampleRate() const { return sampleRate_; }
  // Frames (one sample per channel) and length in seconds; both stay known while the data is unloaded.
  size_t GetFrameCount() const { return frameCount_; }
  double GetLength() const { return sampleRate_ > 0 ? static_cast<double>(frameCount_) / sampleRate_ : 0.0; }
  std::span<const int16_t> GetSamples() const { return samples_; }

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
  std::filesystem::path source_;
  bool loaded_ = true;
  uint32_t dataVersion_ = 1;
};

}  // namespace engine

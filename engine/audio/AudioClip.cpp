/*
 * Loads, decodes, saves and unloads sound clips. WAVE data is decoded at once into interleaved
 * 16-bit samples, while Ogg data is only probed and kept compressed for OpenStream or Decoded to
 * read. Clips loaded from a file remember its path in `source_`, which lets UnloadAudioData free
 * the sound and LoadAudioData read it back. Both raise `dataVersion_` when they change the data.
 * Failures are logged and reported as null or false.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Little-endian, whatever the machine's own order. The top byte is widened before the shift
// because a value of 128 or more moved up 24 bits does not fit an int.
uint32_t Read32(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Read16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
// Lowest byte first: 0x12345678 is written as 78 56 34 12.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

struct WavData {
  int channels = 0;
  int sampleRate = 0;
  std::vector<int16_t> samples;
};

// Opens the file at its end so that the position gives its size, then rewinds to read. An empty
// file yields an empty vector, which Decode rejects as too short.
std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  // One read of the whole file: music clips are megabytes, too many to take a byte at a time.
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
  return bytes;
}

// Walks the chunks after the 12-byte header, skipping unknown ones, and returns at the first data
// chunk. The format chunk must come before it, since the samples cannot be interpreted without it.
// `source` only labels the log messages.
std::optional<WavData> Decode(std::span<const uint8_t> bytes, std::string_view source) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    Log::Error(source, ": not a RIFF WAVE file");
    return std::nullopt;
  }
  uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
  uint32_t sampleRate = 0;
  bool haveFormat = false;
  size_t pos = 12;
  while (pos + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + pos;
    const size_t size = Read32(chunk + 4);
    const size_t body = pos + 8;
    // Cannot wrap, as the loop condition guarantees that `body` lies within the bytes. The chunk's
    // own size comes from the file and may claim more than this.
    const size_t available = bytes.size() - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || available < 16) {
        Log::Error(source, ": the format chunk is too short");
        return std::nullopt;
      }
      const uint8_t* f = bytes.data() + body;
      format = Read16(f);
      channels = Read16(f + 2);
      sampleRate = Read32(f + 4);
      blockAlign = Read16(f + 12);
      bits = Read16(f + 14);
      // The extensible header carries the real format in the first two bytes of its sub-format.
      if (format == kFormatExtensible && size >= 26 && available >= 26) format = Read16(f + 24);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) {
        Log::Error(source, ": sample data comes before the format");
        return std::nullopt;
      }
      if (format != kFormatPcm || (bits != 8 && bits != 16)) {
        Log::Error(source, ": only 8- and 16-bit PCM can be read (format ", format, ", ", bits, " bits)");
        return std::nullopt;
      }
      if (channels != 1 && channels != 2) {
        Log::Error(source, ": only mono and stereo can be read (", channels, " channels)");
        return std::nullopt;
      }
      // Also guards the division below: with 1 or 2 channels of 8 or 16 bits, a matching frame
      // size is 1, 2 or 4 and never zero. Stereo at 16 bits needs 2 * 2 = 4.
      if (sampleRate == 0 || blockAlign != channels * (bits / 8)) {
        Log::Error(source, ": the format's rate or frame size is wrong");
        return std::nullopt;
      }
      size_t length = size;
      if (length > available) {
        Log::Warning(source, ": the sample data is cut short; playing what there is");
        length = available;
      }
      // A trailing partial frame is dropped: 10 bytes at 4 per frame make 2 frames, or 4 stereo
      // samples.
      const size_t frames = length / blockAlign;
      WavData wav{channels, static_cast<int>(sampleRate), {}};
      wav.samples.resize(frames * channels);
      const uint8_t* data = bytes.data() + body;
      for (size_t i = 0; i < wav.samples.size(); ++i) {
        // 8-bit samples are unsigned around 128, so they are centred and scaled: 0 becomes -32768,
        // 128 becomes 0 and 255 becomes 32512.
        wav.samples[i] = bits == 16 ? static_cast<int16_t>(Read16(data + i * 2))
                                    : static_cast<int16_t>((static_cast<int>(data[i]) - 128) * 256);
      }
      return wav;
    }
    pos = body + size + (size & 1);  // chunks are padded to an even size
  }
  Log::Error(source, haveFormat ? ": no sample data" : ": no format chunk");
  return std::nullopt;
}
}  // namespace

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples)
    : name_(std::move(name)) {
  // The channel test comes first, so the remainder is never taken by zero. An empty sample list
  // passes, which DecodeOgg relies on.
  if ((channels != 1 && channels != 2) || sampleRate <= 0 || samples.size() % channels != 0) {
    Log::Error("Audio clip \"", name_, "\": ", channels, " channels at ", sampleRate, " Hz with ",
               samples.size(), " samples is not a clip; it is left empty");
    return;
  }
  channels_ = channels;
  sampleRate_ = sampleRate;
  frameCount_ = samples.size() / channels;
  samples_ = std::move(samples);
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file) {
  const auto bytes = ReadFile(file);
  if (!bytes) {
    Log::Error("Cannot open sound file ", file.string());
    return nullptr;
  }
  auto clip = DecodeWav(*bytes, file.stem().string(), file.string());
  // Only clips loaded from a file get a source; one decoded from memory has none and so cannot be
  // unloaded.
  if (clip) clip->source_ = file;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::DecodeWav(std::span<const uint8_t> bytes, std::string name,
                                                std::string_view source) {
  std::optional<WavData> wav = Decode(bytes, source);
  if (!wav) return nullptr;
  return std::make_shared<AudioClip>(std::move(name), wav->channels, wav->sampleRate,
                                     std::move(wav->samples));
}

std::shared_ptr<AudioClip> AudioClip::LoadOgg(const std::filesystem::path& file) {
  auto bytes = ReadFile(file);
  if (!bytes) {
    Log::Error("Cannot open sound file ", file.string());
    return nullptr;
  }
  auto clip = DecodeOgg(std::move(*bytes), file.stem().string(), file.string());
  if (clip) clip->source_ = file;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::DecodeOgg(std::vector<uint8_t> bytes, std::string name,
                                                std::string_view source) {
  // Probed before the bytes are moved into the clip; a failed probe creates no clip.
  const std::optional<AudioStream::Info> info = AudioStream::Probe(bytes, source);
  if (!info) return nullptr;
  auto clip =
      std::make_shared<AudioClip>(std::move(name), info->channels, info->sampleRate, std::vector<int16_t>{});
  // Set by hand, because the constructor counted zero frames from the empty sample list.
  clip->frameCount_ = info->frames;
  clip->streamed_ = true;
  clip->encoded_ = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
  // Anything whose extension is not exactly ".ogg" goes to the WAVE decoder.
  return file.extension() == ".ogg" ? LoadOgg(file) : LoadWav(file);
}

// The WAVE file wins when both exist, and an empty path means neither does. The extension is
// appended rather than replaced, so a clip called "door.open" is looked up as "door.open.wav".
std::filesystem::path AudioClip::FindFile(const std::filesystem::path& folder, std::string_view clip) {
  std::error_code error;
  for (const char* extension : {".wav", ".ogg"}) {
    std::filesystem::path file = folder / (std::string(clip) + extension);
    // With the error code, a path that cannot be examined counts as not found and does not throw.
    if (std::filesystem::is_regular_file(file, error)) return file;
  }
  return {};
}

std::unique_ptr<AudioStream> AudioClip::OpenStream() const {
  if (!streamed_ || !encoded_) return nullptr;
  return AudioStream::Open(encoded_, name_);
}

// Makes a separate, uncompressed clip and leaves this one unchanged. The result has no source
// file, so UnloadAudioData refuses it.
std::shared_ptr<const AudioClip> AudioClip::Decoded() const {
  if (!loaded_) {
    Log::Error("Audio clip \"", name_, "\" cannot be decoded while its data is unloaded");
    return nullptr;
  }
  if (!streamed_) return std::make_shared<AudioClip>(name_, channels_, sampleRate_, samples_);
  std::unique_ptr<AudioStream> stream = OpenStream();
  if (!stream) return nullptr;
  std::vector<int16_t> samples(frameCount_ * static_cast<size_t>(channels_));
  // Read returns frames, so a stream that ends early shortens the samples to what was really
  // decoded.
  samples.resize(stream->Read(samples, false) * static_cast<size_t>(channels_));
  return std::make_shared<AudioClip>(name_, channels_, sampleRate_, std::move(samples));
}

// Writes a 44-byte header and then the samples. For 100 stereo frames that is 200 samples and 400
// data bytes, a RIFF size of 436 (all but the first 8 bytes) and a file of 444 bytes.
bool AudioClip::SaveWav(const std::filesystem::path& file) const {
  if (!loaded_ || streamed_) {
    Log::Error("Audio clip \"", name_, "\" cannot be saved as WAVE while its data is ",
               streamed_ ? "compressed" : "unloaded");
    return false;
  }
  const auto dataSize = static_cast<uint32_t>(samples_.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataSize);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  Put32(out, 36 + dataSize);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(out, 16);
  Put16(out, kFormatPcm);
  Put16(out, static_cast<uint16_t>(channels_));
  Put32(out, static_cast<uint32_t>(sampleRate_));
  // Bytes per second: 48000 Hz in stereo gives 48000 * 2 * 2 = 192000.
  Put32(out, static_cast<uint32_t>(sampleRate_ * channels_ * 2));
  Put16(out, static_cast<uint16_t>(channels_ * 2));
  Put16(out, 16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  Put32(out, dataSize);
  for (int16_t sample : samples_) Put16(out, static_cast<uint16_t>(sample));
  // Written aside and moved over the old file, so a failed write leaves the old file whole.
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
  stream.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  // Closed before the stream is tested, so an error in flushing the last bytes is seen before the
  // old file is replaced.
  stream.close();
  std::error_code error;
  if (stream) std::filesystem::rename(temporary, file, error);
  if (!stream || error) {
    Log::Error("Cannot write sound file ", file.string());
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

// Refuses a clip without a source file, as its sound could not be read back. Channels, rate and
// frame count stay valid while the data is gone.
bool AudioClip::UnloadAudioData() {
  if (!loaded_ || source_.empty()) return false;
  samples_.clear();
  samples_.shrink_to_fit();
  encoded_.reset();
  loaded_ = false;
  ++dataVersion_;
  return true;
}

// Reads the source file again by the route the clip first used, compressed or decoded. If reading
// or decoding fails, the clip stays unloaded with its old properties and version.
bool AudioClip::LoadAudioData() {
  if (loaded_) return true;
  auto bytes = ReadFile(source_);
  if (!bytes) {
    Log::Error("Cannot open sound file ", source_.string());
    return false;
  }
  if (streamed_) {
    const std::optional<AudioStream::Info> info = AudioStream::Probe(*bytes, source_.string());
    if (!info) return false;
    if (info->channels != channels_ || info->sampleRate != sampleRate_ || info->frames != frameCount_) {
      Log::Warning(source_.string(), ": changed since it was first read");
    }
    // The file's present format replaces the remembered one, so the properties match the bytes
    // kept below even after a change.
    channels_ = info->channels;
    sampleRate_ = info->sampleRate;
    frameCount_ = info->frames;
    encoded_ = std::make_shared<const std::vector<uint8_t>>(std::move(*bytes));
    loaded_ = true;
    ++dataVersion_;
    return true;
  }
  std::optional<WavData> wav = Decode(*bytes, source_.string());
  if (!wav) return false;
  if (wav->channels != channels_ || wav->sampleRate != sampleRate_) {
    Log::Warning(source_.string(), ": changed since it was first read");
  }
  channels_ = wav->channels;
  sampleRate_ = wav->sampleRate;
  frameCount_ = wav->samples.size() / wav->channels;
  samples_ = std::move(wav->samples);
  loaded_ = true;
  ++dataVersion_;
  return true;
}

}  // namespace engine

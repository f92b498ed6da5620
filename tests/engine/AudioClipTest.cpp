/*
 * Checks that audio clips survive a trip through a WAVE file and that unusable files are refused.
 * Well-formed input is either written by SaveWav and read back, or built in memory by Wav, which
 * can also declare formats and sizes that do not fit the data. Captured collects the log lines, so
 * the refusal test can count the reasons given as well as the null results.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace {

using engine::AudioClip;

// A WAVE file's bytes with the given format fields and sample bytes.
std::vector<uint8_t> Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                         const std::vector<uint8_t>& data, uint32_t declaredDataSize = 0) {
  std::vector<uint8_t> out;
  auto put = [&](uint32_t v, int bytes) {
    // Least significant byte first, as WAVE files store their numbers: put(8000, 4), which is
    // 0x1F40, gives 40 1F 00 00.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
  };
  tag("RIFF");
  put(0, 4);
  tag("WAVE");
  // A reader that expects "fmt " straight after "WAVE", or that does not round the size 3 up to 4,
  // loses its place here.
  tag("LIST");  // an unrelated chunk of odd size, padded
  put(3, 4);
  put(0x00636261, 4);  // "abc" and the pad byte
  tag("fmt ");
  put(16, 4);
  put(format, 2);
  put(channels, 2);
  put(rate, 4);
  put(rate * channels * bits / 8, 4);
  put(channels * bits / 8, 2);
  put(bits, 2);
  tag("data");
  // Zero means the true size; another value lets a test promise more bytes than follow.
  put(declaredDataSize != 0 ? declaredDataSize : static_cast<uint32_t>(data.size()), 4);
  for (uint8_t byte : data) out.push_back(byte);
  return out;
}

// Redirects the log into `lines` for as long as it lives. The sink holds its address, so it has to
// stay where it was made until the destructor puts the earlier sink back.
struct Captured {
  Captured() {
    previous =
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  ~Captured() { engine::Log::SetSink(previous); }
  engine::Log::Sink previous;
  std::vector<std::string> lines;
};

TEST(AudioClip, WaveFilesRoundTripAndEightBitIsWidened) {
  const std::vector<int16_t> samples = {0, 1000, -1000, 32767, -32768, 7};  // three stereo frames
  const AudioClip stereo("pair", 2, 22050, samples);
  const auto path = std::filesystem::temp_directory_path() / "vexlane-audio-clip-test.wav";
  ASSERT_TRUE(stereo.SaveWav(path));
  const auto loaded = AudioClip::LoadWav(path);
  std::filesystem::remove(path);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetChannels(), 2);
  EXPECT_EQ(loaded->GetSampleRate(), 22050);
  EXPECT_EQ(loaded->GetFrameCount(), 3u);
  EXPECT_EQ(std::vector<int16_t>(loaded->GetSamples().begin(), loaded->GetSamples().end()), samples);

  // A file far larger than any stream buffer comes back whole, to the last sample.
  std::vector<int16_t> longSamples(200001);
  // The product is cut to 16 bits, so the values jump about: sample 5 is 39595 - 65536 = -25941. A
  // lost or shifted block would not match.
  for (size_t i = 0; i < longSamples.size(); ++i) longSamples[i] = static_cast<int16_t>(i * 7919);
  ASSERT_TRUE(AudioClip("long", 1, 44100, longSamples).SaveWav(path));
  const auto longLoaded = AudioClip::LoadWav(path);
  std::filesystem::remove(path);
  ASSERT_NE(longLoaded, nullptr);
  EXPECT_EQ(std::vector<int16_t>(longLoaded->GetSamples().begin(), longLoaded->GetSamples().end()),
            longSamples);

  // Eight-bit samples are unsigned with silence at 128, so 255 becomes (255 - 128) * 256 = 32512
  // and 0 becomes -32768.
  const auto bytes = Wav(1, 1, 8000, 8, {128, 255, 0});
  const auto narrow = AudioClip::DecodeWav(bytes, "narrow", "test");
  ASSERT_NE(narrow, nullptr);
  EXPECT_EQ(std::vector<int16_t>(narrow->GetSamples().begin(), narrow->GetSamples().end()),
            (std::vector<int16_t>{0, 127 * 256, -128 * 256}));
}

TEST(AudioClip, FilesItCannotPlayAreRefusedWithAReason) {
  Captured log;
  const std::vector<uint8_t> notRiff = {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  EXPECT_EQ(AudioClip::DecodeWav(notRiff, "a", "not riff"), nullptr);
  EXPECT_EQ(AudioClip::DecodeWav(Wav(1, 1, 8000, 24, {0, 0, 0}), "b", "24 bit"), nullptr);
  EXPECT_EQ(AudioClip::DecodeWav(Wav(3, 1, 8000, 16, {0, 0}), "c", "float"), nullptr);
  EXPECT_EQ(AudioClip::DecodeWav(Wav(1, 6, 8000, 16, std::vector<uint8_t>(12)), "d", "six channels"),
            nullptr);
  EXPECT_EQ(AudioClip::LoadWav("/no/such/sound.wav"), nullptr);
  // One line for each of the five refusals above.
  EXPECT_EQ(log.lines.size(), 5u);

  // Data cut short plays what there is, in whole frames.
  const auto cut = AudioClip::DecodeWav(Wav(1, 2, 8000, 16, std::vector<uint8_t>(10), 400), "e", "cut short");
  ASSERT_NE(cut, nullptr);
  // A stereo 16-bit frame takes 4 bytes, so of the 10 bytes present 8 make two frames and the last
  // 2 are dropped.
  EXPECT_EQ(cut->GetFrameCount(), 2u);

  const AudioClip odd("odd", 2, 44100, std::vector<int16_t>(3));
  EXPECT_EQ(odd.GetFrameCount(), 0u);
  // The cut data and the clip of three samples for two channels add two lines between them.
  EXPECT_EQ(log.lines.size(), 7u);
}

}  // namespace

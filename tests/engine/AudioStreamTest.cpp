// Compressed clips: Ogg Vorbis made by the sound generator's encoder, decoded a piece at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "soundgen/OggEncoder.h"
#include "support/DataFixtures.h"

namespace {

using engine::AudioClip;

constexpr int kRate = 22050;

// A chord that comes round whole in `seconds` (every partial has whole cycles in it), so as a loop
// it has no seam of its own: whatever the decoded loop point shows, the coding put there.
soundgen::Signal Chord(double seconds, bool loop) {
  soundgen::Signal signal(kRate, static_cast<size_t>(seconds * kRate), loop);
  for (size_t i = 0; i < signal.Size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    signal.Samples()[i] =
        static_cast<float>(0.25 * std::sin(2 * M_PI * 220 * t) + 0.2 * std::sin(2 * M_PI * 331 * t + 1) +
                           0.15 * std::sin(2 * M_PI * 442 * t + 2));
  }
  return signal;
}

std::shared_ptr<AudioClip> Encoded(const soundgen::Signal& signal, const char* name = "chord") {
  auto bytes = soundgen::OggEncoder::Encode(signal);
  EXPECT_TRUE(bytes);
  return bytes ? AudioClip::DecodeOgg(std::move(*bytes), name, name) : nullptr;
}

TEST(AudioStream, ALoopDecodesAcrossItsSeamAsTheSoundItWasMadeFrom) {
  const soundgen::Signal source = Chord(1.0, true);
  const auto clip = Encoded(source);
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(clip->IsStreamed());
  EXPECT_TRUE(clip->GetSamples().empty()) << "nothing is decoded ahead of playing";
  EXPECT_EQ(clip->GetFrameCount(), source.Size()) << "the lead-in and lead-out are not part of the clip";
  EXPECT_EQ(clip->GetSampleRate(), kRate);

  // The last 256 frames of the loop, then, going round, its first 256.
  const size_t n = source.Size();
  auto stream = clip->OpenStream();
  ASSERT_TRUE(stream && stream->Seek(n - 256));
  std::vector<int16_t> window(512);
  ASSERT_EQ(stream->Read(window, true), 512u);
  EXPECT_EQ(stream->GetPosition(), 256u);
  double worstError = 0, seamStep = 0, otherSteps = 0;
  for (size_t i = 0; i < window.size(); ++i) {
    const double decoded = window[i] / 32768.0;
    worstError = std::max(worstError, std::fabs(decoded - source.Samples()[(n - 256 + i) % n]));
    if (i == 0) continue;
    const double step = std::fabs(decoded - window[i - 1] / 32768.0);
    (i == 256 ? seamStep : otherSteps) = std::max(i == 256 ? seamStep : otherSteps, step);
  }
  // Each side of the seam is the sound it was made from, so the step across it is one more step.
  EXPECT_LT(worstError, 0.03);
  EXPECT_LE(seamStep, otherSteps * 1.1);

  // Round again, the loop gives the same samples as the first time through.
  const auto whole = clip->Decoded();
  ASSERT_NE(whole, nullptr);
  ASSERT_EQ(whole->GetSamples().size(), n);
  for (size_t i = 0; i < 256; ++i) {
    ASSERT_EQ(window[i], whole->GetSamples()[n - 256 + i]) << i;
    ASSERT_EQ(window[256 + i], whole->GetSamples()[i]) << i;
  }
}

TEST(AudioStream, ASoundThatDoesNotLoopEndsAtItsLastFrame) {
  const auto clip = Encoded(Chord(0.5, false));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->GetFrameCount(), static_cast<size_t>(kRate / 2));
  auto stream = clip->OpenStream();
  ASSERT_NE(stream, nullptr);
  std::vector<int16_t> out(kRate);
  EXPECT_EQ(stream->Read(out, false), clip->GetFrameCount());
  EXPECT_EQ(stream->Read(out, false), 0u);
  EXPECT_EQ(stream->Read(out, true), out.size()) << "asked to loop, it goes round from the start";
}

TEST(AudioStream, DataThatIsNotAPlayableStreamIsRefusedWithAReason) {
  datatest::LogCapture log;
  auto bytes = soundgen::OggEncoder::Encode(Chord(1.0, true));
  ASSERT_TRUE(bytes);
  // Without its last page, the stream no longer holds the loop its comments mark.
  const std::string pageMark = "OggS";
  const auto lastPage = std::find_end(bytes->begin(), bytes->end(), pageMark.begin(), pageMark.end());
  std::vector<uint8_t> shortened(bytes->begin(), lastPage);
  // Cut in half, it is no stream at all.
  std::vector<uint8_t> half(bytes->begin(), bytes->begin() + static_cast<std::ptrdiff_t>(bytes->size() / 2));
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
  } cases[] = {
      {"text", {'n', 'o', 't', ' ', 'o', 'g', 'g'}, "not an Ogg Vorbis stream"},
      {"empty", {}, "not an Ogg Vorbis stream"},
      {"shortened", shortened, "loop marks"},
      {"half", half, "not an Ogg Vorbis stream"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AudioClip::DecodeOgg(std::move(c.bytes), c.name, c.name), nullptr);
    EXPECT_TRUE(log.Contains(c.reason)) << log.Lines().back();
  }
  EXPECT_EQ(AudioClip::LoadOgg("/no/such/theme.ogg"), nullptr);
  EXPECT_TRUE(log.Contains("/no/such/theme.ogg"));
  // A streamed clip is not written out as samples.
  EXPECT_FALSE(Encoded(Chord(0.2, false))->SaveWav(std::filesystem::temp_directory_path() / "never.wav"));
}

TEST(AudioStream, AMadeWaveWinsOverTheBuildsCompressedTwin) {
  datatest::TempDir dir;
  const auto& folder = dir.Path();
  dir.Write("Music/Theme.ogg", "ogg");
  EXPECT_EQ(AudioClip::FindFile(folder, "Music/Theme"), folder / "Music/Theme.ogg");
  dir.Write("Music/Theme.wav", "wav");
  EXPECT_EQ(AudioClip::FindFile(folder, "Music/Theme"), folder / "Music/Theme.wav");
  EXPECT_TRUE(AudioClip::FindFile(folder, "Music/Other").empty());
}

class StreamedPlayTest : public testing::Test {
 protected:
  StreamedPlayTest() {
    auto device = std::make_unique<engine::NullAudioDevice>(/*decodeStreams=*/true);
    output = device.get();
    audio = std::make_unique<engine::AudioSystem>(std::move(device));
    player = std::make_unique<engine::AudioPlayer>(*audio);
  }
  void Advance(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) audio->Update(1.0f / 60);
  }
  const engine::NullAudioDevice::Voice& Voice() const { return output->GetVoices().at(0); }

  engine::NullAudioDevice* output;
  std::unique_ptr<engine::AudioSystem> audio;
  std::unique_ptr<engine::AudioPlayer> player;
};

// The silent output decodes a streamed clip as it plays, round its loop and to its end.
TEST_F(StreamedPlayTest, TheSilentOutputDecodesAStreamAsItPlays) {
  const auto clip = Encoded(Chord(1.0, true), "theme");
  ASSERT_NE(clip, nullptr);
  player->SetClip(clip);
  player->SetLoop(true);
  player->Play();
  Advance(0.5);
  EXPECT_NEAR(static_cast<double>(Voice().decoded), 0.5 * kRate, kRate / 30.0);
  Advance(2.0);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_GT(Voice().decoded, 2 * clip->GetFrameCount()) << "round the loop twice";
  EXPECT_LT(player->GetTime(), 1.0f);

  player->SetLoop(false);
  Advance(1.1);
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(StreamedPlayTest, UnloadingTheDataLetsAPlayingVoiceFinishAndThePlayAfterReadsItAgain) {
  datatest::TempDir dir;
  const auto file = dir.Path() / "Long.ogg";
  ASSERT_TRUE(soundgen::OggEncoder::Write(Chord(1.0, false), file));
  const auto clip = AudioClip::Load(file);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->GetName(), "Long");
  player->SetClip(clip);
  player->Play();
  Advance(0.2);
  EXPECT_TRUE(clip->UnloadAudioData());
  EXPECT_FALSE(clip->IsLoaded());
  EXPECT_EQ(clip->OpenStream(), nullptr);
  const size_t before = Voice().decoded;
  Advance(0.5);
  EXPECT_GT(Voice().decoded, before + kRate * 4 / 10) << "the voice kept its own hold on the data";
  Advance(0.5);
  EXPECT_FALSE(player->IsPlaying());

  player->Play();
  EXPECT_TRUE(clip->IsLoaded());
  EXPECT_TRUE(player->IsPlaying());
}

}  // namespace

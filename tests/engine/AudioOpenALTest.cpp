#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenALAudioDevice.h"
#include "soundgen/OggEncoder.h"

namespace {

// OpenAL Soft's own silent output stands in for a sound card, so the real back end runs on
// machines without one.
TEST(AudioOpenAL, PlaysStopsAndFinishesOnOpenALsSilentOutput) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  engine::AudioSystem audio(engine::OpenALAudioDevice::Open());
  if (audio.GetDevice().GetName() != "OpenAL") GTEST_SKIP() << "OpenAL could not open its silent output";

  std::vector<int16_t> samples(4410);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>((i % 100) * 300);
  auto clip = std::make_shared<engine::AudioClip>("beep", 1, 44100, samples);  // 0.1 s
  engine::AudioPlayer player(audio);
  player.SetClip(clip);
  player.SetVolume(0.5f);
  player.SetPitch(1.05f);
  player.Play();
  player.PlayOneShot(clip);
  EXPECT_TRUE(player.IsPlaying());

  // Waits for the clip to end (far longer than it lasts) rather than timing it.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (player.IsPlaying() && std::chrono::steady_clock::now() < give_up) {
    audio.Update(0.01f);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(player.IsPlaying());

  player.SetLoop(true);
  player.Play();
  player.Pause();
  EXPECT_FALSE(player.IsPlaying());
  player.UnPause();
  EXPECT_TRUE(player.IsPlaying());
  player.Stop();
  EXPECT_FALSE(player.IsPlaying());

  clip.reset();  // the clip's buffer goes once nothing holds the clip
  player.SetClip(nullptr);
  audio.Update(0.01f);
}

// A streamed clip longer than the buffers queued at once plays through to its end as they are
// refilled, and round again when it loops.
TEST(AudioOpenAL, AStreamedClipIsRefilledAsItPlays) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  engine::AudioSystem audio(engine::OpenALAudioDevice::Open());
  if (audio.GetDevice().GetName() != "OpenAL") GTEST_SKIP() << "OpenAL could not open its silent output";

  // 1.5 s at 44100 Hz is twice the frames the device queues; played at triple speed it lasts 0.5 s.
  soundgen::Signal signal(44100, 66150);
  for (size_t i = 0; i < signal.Size(); ++i)
    signal.Samples()[i] = 0.3f * std::sin(static_cast<float>(i) * 0.05f);
  auto bytes = soundgen::OggEncoder::Encode(signal);
  ASSERT_TRUE(bytes);
  const auto clip = engine::AudioClip::DecodeOgg(std::move(*bytes), "long", "test");
  ASSERT_TRUE(clip && clip->IsStreamed());

  engine::AudioPlayer player(audio);
  player.SetClip(clip);
  player.SetPitch(3.0f);
  auto playFor = [&](double seconds) {
    float furthest = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (player.IsPlaying() && std::chrono::steady_clock::now() < until) {
      audio.Update(0.01f);
      furthest = std::max(furthest, player.GetTime());
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return furthest;
  };
  player.Play();
  const float furthest = playFor(5);
  EXPECT_FALSE(player.IsPlaying()) << "it ends once the last piece has played";
  EXPECT_GT(furthest, 1.0f) << "past what the first buffers held";

  player.SetLoop(true);
  player.Play();
  playFor(1.2);  // more than twice round
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_LT(player.GetTime(), 1.5f);
  player.Stop();
  EXPECT_FALSE(player.IsPlaying());
}

}  // namespace

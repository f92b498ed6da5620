#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenALAudioDevice.h"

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

}  // namespace

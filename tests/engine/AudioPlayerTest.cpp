/*
 * Runs the audio player against the silent device, where time moves only when a test calls
 * Advance. Commands go to the player, the audio system passes time on to the voices, and the tests
 * read the result both from the player and from the device's list of voices. No real waiting is
 * involved, so positions and voice counts can be compared after exact amounts of time.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"

namespace {

using engine::AudioClip;
using engine::AudioPlayer;

// A silent mono clip `seconds` long at 1000 Hz.
std::shared_ptr<AudioClip> Clip(const char* name, double seconds) {
  // One sample stands for one millisecond, so 0.2 seconds gives 200 samples.
  return std::make_shared<AudioClip>(name, 1, 1000,
                                     std::vector<int16_t>(static_cast<size_t>(seconds * 1000)));
}

class AudioPlayerTest : public testing::Test {
 protected:
  AudioPlayerTest() {
    auto device = std::make_unique<engine::NullAudioDevice>();
    // The pointer is taken before the device is moved into the system, which owns it from then on.
    // It must not be used once `audio` has been reset.
    output = device.get();
    audio = std::make_unique<engine::AudioSystem>(std::move(device));
    player = std::make_unique<AudioPlayer>(*audio);
  }
  void Advance(float seconds) { audio->Update(seconds); }

  engine::NullAudioDevice* output;
  std::unique_ptr<engine::AudioSystem> audio;
  // Declared last and so destroyed first, while the system it plays through still exists.
  std::unique_ptr<AudioPlayer> player;
};

TEST_F(AudioPlayerTest, APlayRunsToTheEndOfItsClip) {
  player->SetClip(Clip("hit", 1.0));
  player->Play();
  EXPECT_TRUE(player->IsPlaying());
  Advance(0.5f);
  EXPECT_FLOAT_EQ(player->GetTime(), 0.5f);
  Advance(0.25f);
  player->Play();  // restarts: the earlier play is cut off
  EXPECT_EQ(output->CountSounding(), 1);
  EXPECT_FLOAT_EQ(player->GetTime(), 0.0f);
  // Counted from the restart, not from the first Play: 1.01 s is just past the end of the 1 s
  // clip.
  Advance(1.01f);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(player->GetTime(), 0.0f);
  EXPECT_TRUE(output->GetVoices().empty()) << "the finished voice is let go";
}

TEST_F(AudioPlayerTest, ADelayedPlayStartsAfterItsDelay) {
  player->SetClip(Clip("cheer", 1.0));
  player->PlayDelayed(0.5f);
  EXPECT_TRUE(player->IsPlaying()) << "waiting counts as playing";
  Advance(0.3f);
  EXPECT_EQ(output->CountSounding(), 0);
  player->Pause();  // the wait holds while paused
  // Only 0.2 s of the delay is left, so a wait that ran on during the pause would end here.
  Advance(1.0f);
  EXPECT_EQ(output->CountSounding(), 0);
  player->UnPause();
  Advance(0.3f);
  EXPECT_EQ(output->CountSounding(), 1);
  // The waits add up to 0.6 s against a delay of 0.5 s, yet the clip begins at zero: the 0.1 s
  // left over is not played.
  EXPECT_FLOAT_EQ(player->GetTime(), 0.0f);
  Advance(0.25f);
  EXPECT_FLOAT_EQ(player->GetTime(), 0.25f);
}

TEST_F(AudioPlayerTest, OneShotsOverlapAndFinishOnTheirOwn) {
  const auto card = Clip("card", 0.2);
  player->SetClip(Clip("theme", 10));
  player->Play();
  player->PlayOneShot(card);
  Advance(0.1f);
  player->PlayOneShot(card, 0.5f);
  EXPECT_EQ(output->CountSounding(), 3);
  player->Play();  // restarting the own clip leaves the one-shots alone
  EXPECT_EQ(output->CountSounding(), 3);
  Advance(0.15f);
  // The first card has had 0.25 s of its 0.2 s and is over; the second has had 0.15 s and still
  // sounds beside the theme.
  EXPECT_EQ(output->CountSounding(), 2);
  Advance(0.1f);
  EXPECT_EQ(output->GetVoices().size(), 1u) << "finished one-shots are let go";
}

TEST_F(AudioPlayerTest, StopEndsEveryVoiceAndAnyWaitingPlay) {
  player->SetClip(Clip("theme", 10));
  player->Play();
  player->PlayOneShot(Clip("card", 1));
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_TRUE(output->GetVoices().empty());

  player->PlayDelayed(0.2f);
  player->PlayOneShot(Clip("card", 1));
  player->Stop();
  // Well past the 0.2 s delay, so a waiting play that Stop had missed would show up as a voice.
  Advance(1);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_TRUE(output->GetVoices().empty());
}

TEST_F(AudioPlayerTest, PauseHoldsEveryVoiceAndVolumePitchAndLoopApply) {
  player->SetClip(Clip("theme", 1));
  player->SetLoop(true);
  player->SetVolume(1.5f);
  // A volume above the range is held at 1 rather than refused.
  EXPECT_EQ(player->GetVolume(), 1.0f);
  player->SetPitch(2);
  player->Play();
  player->PlayOneShot(Clip("card", 1), 0.5f);
  player->SetVolume(0.8f);
  ASSERT_EQ(output->GetVoices().size(), 2u);
  EXPECT_FLOAT_EQ(output->GetVoices()[0].volume, 0.8f);
  // A one-shot's own volume is multiplied by the player's, 0.5 * 0.8 = 0.4, and follows a change
  // made after it began.
  EXPECT_FLOAT_EQ(output->GetVoices()[1].volume, 0.4f);
  EXPECT_FLOAT_EQ(output->GetVoices()[1].pitch, 2.0f);

  Advance(0.2f);
  // At pitch 2 the clip runs twice as fast, so 0.2 s of time covers 0.4 s of it.
  EXPECT_FLOAT_EQ(player->GetTime(), 0.4f);
  player->Pause();
  EXPECT_FALSE(player->IsPlaying());
  Advance(5);
  EXPECT_FLOAT_EQ(player->GetTime(), 0.4f);
  player->UnPause();
  Advance(0.4f);  // 1.2 s into a looping 1 s clip
  EXPECT_NEAR(player->GetTime(), 0.2f, 1e-4f);
  EXPECT_TRUE(player->IsPlaying());

  player->SetPitch(-1);
  // A negative pitch is raised to the lowest allowed one; clips are not played backwards.
  EXPECT_EQ(player->GetPitch(), AudioPlayer::kMinPitch);
}

TEST_F(AudioPlayerTest, UnloadedDataIsReadAgainForTheNextPlay) {
  const auto folder = std::filesystem::temp_directory_path() / "vexlane-audio-player-test";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(Clip("Title Screen", 0.5)->SaveWav(folder / "Title Screen.wav"));
  const auto clip = AudioClip::LoadWav(folder / "Title Screen.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->GetName(), "Title Screen");

  player->SetClip(clip);
  player->Play();
  player->Stop();
  // The clip came from a file, so its samples can be dropped and the next Play reads them again.
  // The folder must therefore stay until that Play is done.
  EXPECT_TRUE(clip->UnloadAudioData());
  EXPECT_FALSE(clip->IsLoaded());
  EXPECT_DOUBLE_EQ(clip->GetLength(), 0.5) << "the clip keeps its length and name";
  player->Play();
  EXPECT_TRUE(clip->IsLoaded());
  EXPECT_TRUE(player->IsPlaying());
  std::filesystem::remove_all(folder);

  // Samples made in memory have nowhere to be read back from, so they stay.
  const auto generated = Clip("beep", 0.1);
  EXPECT_FALSE(generated->UnloadAudioData());
  EXPECT_TRUE(generated->IsLoaded());
}

TEST_F(AudioPlayerTest, APlayerThatOutlivesItsSystemIsSilent) {
  player->SetClip(Clip("theme", 1));
  player->Play();
  // The player is left without its system on purpose: later calls, and its destruction at the end,
  // must do nothing harmful.
  audio.reset();
  player->Play();
  player->SetVolume(0.5f);
  EXPECT_FALSE(player->IsPlaying());
  player.reset();
}

}  // namespace

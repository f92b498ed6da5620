/*
 * Checks how AudioManager plays effects and ThemeManager plays music against the volume settings
 * in SaveData. A setting is divided by 10 and taken from the save at Play, so the tests change the
 * save and play again. The fixture points at a folder without clips; the last test loads the built
 * clips to measure real lengths and looping. In each case the components are wired first and only
 * then activated with their scene.
 */
#include <gtest/gtest.h>

#include "AudioManager/AudioManager.h"
#include "AudioManager/AudioOutput.h"
#include "AudioManager/ThemeManager.h"
#include "Data/SaveData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

std::shared_ptr<AudioData> List(std::vector<Sound> sounds) {
  auto data = std::make_shared<AudioData>();
  data->sounds = std::move(sounds);
  return data;
}

class BattleAudioTest : public ::testing::Test {
 protected:
  // The sink captures this fixture, so the destructor has to take it out before logged is gone.
  BattleAudioTest() {
    engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    world.GetService<AudioOutput>().SetResourcesFolder("/nonexistent");
  }
  ~BattleAudioTest() override { engine::Log::SetSink({}); }

  // Builds inside a scene, so the services read their fields when the scene wakes.
  template <typename T>
  T& Make(std::function<void(T&)> wire) {
    engine::Scene& scene = world.CreateScene("Audio" + std::to_string(world.GetSceneCount()));
    // While a build scene is set, new nodes belong to it; clearing it afterwards keeps later nodes
    // out.
    world.SetBuildScene(&scene);
    T& component = world.CreateNode("Node").AddComponent<T>();
    wire(component);
    world.SetBuildScene(nullptr);
    world.ActivateScene(scene);
    return component;
  }

  engine::World world;
  SaveData save;
  std::vector<std::string> logged;
};

TEST_F(BattleAudioTest, EffectsPlayAtTheSettingsVolumeWithAPitchDrawAndOnePlayerPerClip) {
  Sound card{"Card", "Sounds/Card"};
  card.volume = 0.8f;
  Sound other{"Flip", "Sounds/Card"};
  auto& manager = Make<AudioManager>([&](AudioManager& m) {
    m.audioData = List({card, other});
    m.saveData = &save;
  });
  ASSERT_EQ(AudioManager::instance, &manager);
  // The clip's 0.8 is scaled by tenths of the setting: 0 gives silence, 10 gives 0.8 and 5 gives
  // 0.4.
  for (const int setting : {0, 10, 5}) {
    save.settings.sfxVolume = setting;
    manager.Play("Card");
    EXPECT_FLOAT_EQ(manager.sources[0]->GetVolume(), 0.8f * static_cast<float>(setting) / 10.0f);
  }
  // The pitch is drawn anew each time, so fifty draws test the range rather than one value.
  for (int i = 0; i < 50; ++i) {
    manager.Play("Card", true);
    EXPECT_GE(manager.sources[0]->GetPitch(), 0.95f);
    EXPECT_LE(manager.sources[0]->GetPitch(), 1.05f);
  }
  manager.Play("Flip");
  EXPECT_EQ(manager.sources.size(), 1u);  // the same clip shares its player
  manager.Play("Missing");
  EXPECT_EQ(logged.back(), "Sound: Missing not found!");
}

TEST_F(BattleAudioTest, MusicKeepsPlayingTheSameTrackAndFadesOutToItsOldVolume) {
  save.settings.musicVolume = 6;
  auto& music = Make<ThemeManager>([&](ThemeManager& m) {
    m.saveData = &save;
    m.audioDataSets = {List({Sound{"Title", "Title Screen"}}), List({Sound{"Fight", "Fight Theme"}})};
  });
  music.Play("Title");
  EXPECT_EQ(music.GetCurrentTrackName(), "Title Screen");
  EXPECT_FLOAT_EQ(music.source->GetVolume(), 0.6f);
  // Lets some time pass, so a restart would show as an earlier time.
  world.Advance(0.05);
  const float played = music.source->GetTime();
  music.Play("Title");
  EXPECT_GE(music.source->GetTime(), played);  // not restarted
  // An unknown name leaves the current track as it is.
  music.Play("Nothing");
  EXPECT_EQ(music.GetCurrentTrackName(), "Title Screen");

  music.StartStop();
  world.Advance(0.4);
  EXPECT_FALSE(music.IsPlaying());
  // The fade is over within 0.4 seconds and hands the volume back, so it does not stay at the
  // faded level.
  EXPECT_FLOAT_EQ(music.source->GetVolume(), 0.6f);
  EXPECT_EQ(music.GetCurrentTrackName(), "Title Screen");
  save.settings.musicVolume = 3;
  music.Play("Fight");
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_FLOAT_EQ(music.source->GetVolume(), 0.3f);
}

}  // namespace

// The built clips themselves: a theme loops on past its end at the music volume, an effect plays
// its length and stops.
TEST(ShippedAudio, ThemesLoopPastTheirEndAndEffectsEnd) {
  engine::World world;
  SaveData save;
  save.settings.musicVolume = 7;
  auto& output = world.GetService<AudioOutput>();
  output.SetResourcesFolder(VEX_TEST_RESOURCES);
  engine::Scene& scene = world.CreateScene("Audio");
  world.SetBuildScene(&scene);
  auto& music = world.CreateNode("Music").AddComponent<ThemeManager>();
  music.saveData = &save;
  music.audioDataSets = {List({Sound{"Title", "Title Screen"}})};
  auto& sounds = world.CreateNode("Sounds").AddComponent<AudioManager>();
  sounds.audioData = List({Sound{"Card", "Sounds/Card"}});
  sounds.saveData = &save;
  world.SetBuildScene(nullptr);
  world.ActivateScene(scene);

  music.Play("Title");
  const double length = music.source->GetClip()->GetLength();
  ASSERT_GT(length, 20.0);  // the generated theme, not the stand-in silence
  EXPECT_FLOAT_EQ(music.source->GetVolume(), 0.7f);
  sounds.Play("Card");
  ASSERT_EQ(sounds.sources.size(), 1u);
  const double card = sounds.sources[0]->GetClip()->GetLength();
  ASSERT_GT(card, 0.04);
  EXPECT_TRUE(sounds.sources[0]->IsPlaying());
  // A fifth of its length and 0.05 seconds more than the effect needs, so it has surely ended.
  world.Advance(card * 1.2 + 0.05);
  EXPECT_FALSE(sounds.sources[0]->IsPlaying());

  // With the step above, the total comes to the theme's length plus 1.05 seconds. A looped theme
  // is then about 1 second into its second round, which is why the time must be under 2.
  world.Advance(length + 1.0 - card * 1.2);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_LT(music.source->GetTime(), 2.0f);  // round again from the start
}

// Sound across the game's own scene changes: each scene's sound player takes over from the last
// one's, so a sound asked for in any scene reaches the device.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioManager/AudioManager.h"
#include "AudioManager/AudioOutput.h"
#include "AudioManager/ThemeManager.h"
#include "Controller/GroupController.h"
#include "Scenes/DevEntry.h"
#include "States/SceneExit.h"
#include "UI/ChooseOverlay.h"
#include "UI/SceneTransition.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/SceneManager.h"
#include "support/DataFixtures.h"

namespace {

// The silent output, noting the clip of every voice started on it and decoding streamed ones as a
// real output would.
class RecordingDevice : public engine::NullAudioDevice {
 public:
  RecordingDevice() : NullAudioDevice(/*decodeStreams=*/true) {}
  engine::VoiceId Start(std::shared_ptr<const engine::AudioClip> clip, float volume, float pitch,
                        bool loop) override {
    if (clip) started.push_back(clip->GetName());
    return NullAudioDevice::Start(std::move(clip), volume, pitch, loop);
  }
  std::vector<std::string> started;
};

class SceneAudioTest : public ::testing::Test {
 protected:
  SceneAudioTest() {
    auto owned = std::make_unique<RecordingDevice>();
    device = owned.get();
    auto& output = world.GetService<AudioOutput>();
    output.SetResourcesFolder(VEX_TEST_RESOURCES);
    output.SetSystem(std::make_unique<engine::AudioSystem>(std::move(owned)));
  }

  std::string ActiveScene() {
    engine::Scene* scene = world.GetService<engine::SceneManager>().GetActiveScene();
    return scene ? scene->GetName() : std::string();
  }

  // Whether `sound`, asked for through the scene's player, starts a voice of `clip`.
  bool Sounds(const char* sound, const std::string& clip) {
    device->started.clear();
    AudioManager::PlaySound(sound);
    return std::find(device->started.begin(), device->started.end(), clip) != device->started.end();
  }

  template <typename T>
  static bool InScene(const T* service, const engine::Scene* scene) {
    return service && service->GetNode().GetScene() == scene;
  }

  datatest::LogCapture log;
  datatest::TempDir dir;
  datatest::ScopedPlatform platform{dir.Path()};
  engine::World world;
  RecordingDevice* device = nullptr;
};

TEST_F(SceneAudioTest, EverySceneOfARunPlaysItsSoundsAndOwnsItsServices) {
  ASSERT_TRUE(world.GetService<DevEntry>().StartNewRun("NORMAL", VEX_TEST_RESOURCES, 3, "StartScene"));
  world.Advance(1.0);
  for (const char* next : {"CrewScene", "NewsScene", "BattleScene", "ShopScene", "NewsScene", ""}) {
    SCOPED_TRACE(ActiveScene());
    engine::Scene* scene = world.GetService<engine::SceneManager>().GetActiveScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(Sounds("Button", "Button"));
    EXPECT_TRUE(InScene(AudioManager::instance, scene));
    EXPECT_TRUE(InScene(SceneTransition::instance, scene));
    EXPECT_TRUE(InScene(GroupController::instance, scene));
    if (scene->GetName() == "BattleScene") {
      EXPECT_TRUE(InScene(ChooseOverlay::instance, scene));
    }
    EXPECT_TRUE(ThemeManager::instance && ThemeManager::instance->IsPlaying());
    if (*next == '\0') break;
    SceneExit::Exit(world, next);
    world.Advance(1.0);
    ASSERT_EQ(ActiveScene(), next);
  }
}

}  // namespace

// The music player on scenes of its own, each with a ThemeManager of the title and a fight track.
class MusicTest : public SceneAudioTest {
 protected:
  MusicTest() {
    save.settings.musicVolume = 6;
    auto& scenes = world.GetService<engine::SceneManager>();
    for (const char* name : {"FirstScene", "SecondScene"}) {
      scenes.Register(name, [this](engine::Scene&) {
        auto& music = world.CreateNode("Music").AddComponent<ThemeManager>();
        music.saveData = &save;
        auto tracks = std::make_shared<AudioData>();
        tracks->sounds = {Sound{"Title", "Title Screen"}, Sound{"Fight", "Music/Battle01"}};
        music.audioDataSets = {tracks};
      });
    }
    scenes.Load("FirstScene");
    world.Step(1.0 / 60);
  }

  ThemeManager& Music() { return *ThemeManager::instance; }
  // The music voices sounding on the device now.
  std::vector<std::string> Sounding() const {
    std::vector<std::string> names;
    for (const auto& voice : device->GetVoices())
      if (!voice.paused && !voice.finished) names.push_back(voice.clip->GetName());
    return names;
  }

  SaveData save;
};

TEST_F(MusicTest, ANewManagerTakesOverThePlayingMusic) {
  Music().Play("Title");
  world.Advance(0.5);
  world.GetService<engine::SceneManager>().Load("SecondScene");
  world.Advance(0.5);
  ASSERT_NE(ThemeManager::instance, nullptr);
  EXPECT_EQ(ThemeManager::instance->GetNode().GetScene()->GetName(), "SecondScene");
  device->started.clear();
  Music().Play("Title");
  EXPECT_TRUE(device->started.empty());  // goes on, not restarted
  EXPECT_GT(Music().source->GetTime(), 0.9f);
  Music().Play("Fight");
  EXPECT_EQ(Sounding(), std::vector<std::string>{"Battle01"});
}

TEST_F(MusicTest, AFadeOnlyEverStopsTheTrackItBeganWith) {
  Music().Play("Title");
  Music().StartStop();
  world.Advance(0.1);
  Music().Play("Fight");
  world.Advance(0.5);
  EXPECT_EQ(Sounding(), std::vector<std::string>{"Battle01"});
  EXPECT_FLOAT_EQ(Music().source->GetVolume(), 0.6f);

  // Two fades of one track end together, with the volume back where it was.
  Music().StartStop();
  world.Advance(0.1);
  Music().StartStop();
  world.Advance(0.5);
  EXPECT_TRUE(Sounding().empty());
  EXPECT_FLOAT_EQ(Music().source->GetVolume(), 0.6f);
  save.settings.musicVolume = 3;
  Music().Play("Title");
  EXPECT_EQ(Sounding(), std::vector<std::string>{"Title Screen"});
  EXPECT_FLOAT_EQ(Music().source->GetVolume(), 0.3f);
}

// The built themes are compressed: the music player streams one round its loop, and a fade lets go
// of its data until the track is asked for again.
TEST_F(MusicTest, AStreamedThemePlaysRoundItsLoopAndIsReadAgainAfterAFade) {
  Music().Play("Title");
  const auto clip = Music().source->GetClip();
  ASSERT_TRUE(clip && clip->IsStreamed());
  world.Advance(clip->GetLength() + 2.0);
  ASSERT_EQ(Sounding(), std::vector<std::string>{"Title Screen"});
  const auto& voice = device->GetVoices().front();
  EXPECT_GT(voice.decoded, clip->GetFrameCount()) << "decoded through the loop point and on";
  EXPECT_LT(Music().source->GetTime(), 3.0f);

  Music().StartStop();
  world.Advance(0.5);
  EXPECT_TRUE(Sounding().empty());
  EXPECT_FALSE(clip->IsLoaded());
  Music().Play("Fight");
  Music().Play("Title");
  EXPECT_TRUE(clip->IsLoaded());
  world.Advance(0.5);
  EXPECT_EQ(Sounding(), std::vector<std::string>{"Title Screen"});
}

#pragma once

#include <optional>
#include <string>

#include "Data/SaveData.h"
#include "Data/StoredData.h"
#include "engine/access/RecordingScreenReader.h"
#include "engine/core/World.h"
#include "engine/input/Key.h"
#include "support/DataFixtures.h"

// Plays a menu scene of the shipping content headless: the program's services loaded from the
// built resources, a fresh save in a folder of the test's own, English texts, the world's input
// with the game's action set, and the scenes the menus leave for standing in as empty scenes.
//
//   MenuFixture f;
//   f.save().settings.coins = 2;
//   f.Open("CrewScene");
//   f.Click("Canvas/Screen/Select");
class MenuFixture {
 public:
  // `standIns` false: the news, shop and title scenes are the game's own, for tests that play them.
  explicit MenuFixture(bool standIns = true);
  ~MenuFixture();

  SaveData& save();
  engine::LocalDateTime& clock() { return platform.Get().time; }
  // Loads the scene and lets it start.
  void Open(const std::string& scene);
  // Enters the scene as the executable does past the start screen (DevEntry::OpenScene): the save
  // file read again, its screen filter and reader language applied. False when it did not load.
  bool OpenStored(const std::string& scene);
  // A won run of `difficulty` and its credits, as --new-run DIFFICULTY --scene CreditsScene does.
  bool OpenCredits(const std::string& difficulty, int seed = 5);
  void Advance(double seconds);
  engine::Node* Find(const std::string& path) const;
  template <typename T>
  T& Get(const std::string& path) const;
  // Moves the pointer over the node's centre and clicks; false when the click reached nothing that
  // takes it there (another layer on top, say).
  bool Click(const std::string& path);
  // Presses and releases a key over two frames.
  void PressKey(engine::Key key);
  // Holds `modifier`, presses and releases `key`, and lets go.
  void PressKey(engine::Key key, engine::Key modifier);
  // Moves the pointer to `at` in the node's own space and clicks there.
  void Press(engine::Node& node, engine::Vec2 at);
  void Frames(int count = 1);
  engine::RecordingScreenReader& Reader() const;
  // The scene on screen once the transitions under way have ended.
  std::string SceneNow();
  // What the save file holds now.
  std::optional<StoredData> Saved() const;
  bool Shown(const std::string& path) const;
  std::string TextOf(const std::string& path) const;

  datatest::LogCapture log;
  datatest::TempDir dir;
  datatest::ScopedPlatform platform{dir.Path()};
  engine::World world;
};

template <typename T>
T& MenuFixture::Get(const std::string& path) const {
  engine::Node* node = Find(path);
  T* component = node ? node->GetComponent<T>() : nullptr;
  if (!component) throw std::runtime_error("no component at " + path);
  return *component;
}

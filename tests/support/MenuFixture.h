#pragma once

#include <optional>
#include <string>

#include "Data/SaveData.h"
#include "Data/StoredData.h"
#include "engine/access/RecordingScreenReader.h"
#include "engine/core/World.h"
#include "engine/input/Key.h"
#include "support/DataFixtures.h"

// Plays one of the menu scenes headless on the shipping content and texts, as the executable
// enters it (DevEntry), with the save file in a folder of its own. The start screen is a stand-in
// that only shows the scene was left for it.
//
//   MenuFixture f;
//   f.Open("SettingsScene");
//   f.Click("Canvas/Panel/Music/Plus");
class MenuFixture {
 public:
  MenuFixture();
  ~MenuFixture();

  // Loads the services (once) and the scene; false when the scene did not load.
  bool Open(const std::string& scene);
  // A won run of `difficulty` and its credits, as --new-run DIFFICULTY --scene CreditsScene does.
  bool OpenCredits(const std::string& difficulty, int seed = 5);
  // Builds `scene` again from the data held now.
  bool Reload(const std::string& scene);

  engine::Node* Find(const std::string& path) const;
  // Moves the pointer over the node's centre and clicks it; false when the click reached nothing
  // that handles it there.
  bool Click(const std::string& path);
  void Press(engine::Node& node, engine::Vec2 at);
  // Holds `modifier` (when given) and presses `key` for one frame, through the world's input.
  void PressKey(engine::Key key, std::optional<engine::Key> modifier = std::nullopt);
  void Frames(int count = 1);
  void Advance(double seconds) { world.Advance(seconds); }

  // The scene now shown; "StartScene" once a screen has left for the title.
  std::string CurrentScene() const;
  std::optional<StoredData> Stored() const;
  SaveData& Save();
  engine::RecordingScreenReader& Reader() const;

  datatest::TempDir dataFolder;
  datatest::ScopedPlatform platform{dataFolder.Path()};
  engine::World world;
};

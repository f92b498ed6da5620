#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Data/SaveData.h"
#include "Language/LanguageManager.h"
#include "Utils/CollectionManager.h"
#include "engine/access/RecordingScreenReader.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

// Plays one screen between battles headless, as a script, on the small content and texts of
// tests/support/ScreenContent: clicks go through the real event system at the nodes' places, time
// passes on the world's virtual clock. The run is sector 0 of two, battle 0, with the crew NOVA
// (sharpshooter), BRUNO and KAI (warriors) and the droid BOLT.
//
//   ScreenFixture f;
//   f.run.battle = 2;
//   f.Load("NewsScene", [&](engine::Scene& s) { NewsScene::Build(s, f.save, {}); });
//   f.Click("Canvas/Boxes/Box2/Battle");
class ScreenFixture {
 public:
  ScreenFixture();
  ~ScreenFixture();

  static std::filesystem::path ContentFolder();

  SaveData save;
  PersitentData& run;

  // Registers `build` under `name`, loads it and lets the first frames run.
  void Load(const std::string& name, std::function<void(engine::Scene&)> build);
  // Registers a scene that only notes that it was built (a scene the screen leaves for).
  void Stub(const std::string& name);
  bool Built(const std::string& name) const;

  void Advance(double seconds) { world.Advance(seconds); }
  void Frames(int count = 1);
  engine::Node* Find(const std::string& path) const;
  // Moves the pointer over the node's centre and clicks it; false when the click reached nothing
  // that handles it there.
  bool Click(const std::string& path);
  bool Click(engine::Node* node);
  std::string Text(const std::string& path) const;
  bool Shown(const std::string& path) const;
  bool Logged(const std::string& line) const;
  engine::RecordingScreenReader& Reader() const;

  engine::World world;
  std::vector<std::string> logged;

 private:
  std::vector<std::string> built_;
  std::unique_ptr<CollectionManager> catalog_;
  std::unique_ptr<LanguageManager> language_;
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Data/SaveData.h"
#include "engine/access/RecordingScreenReader.h"
#include "engine/core/World.h"
#include "engine/input/Gamepad.h"
#include "support/DataFixtures.h"

// Runs the program's menu scenes headless as the game does: the shipped content and texts loaded
// once into the world's GameServices, every scene registered, a fresh data folder for the save
// file. The screens built by other areas are stand-ins that only say they were reached, so a test
// can follow the scene graph.
//
//   FrontFixture f;
//   f.Open("StartScene");
//   f.Click("Canvas/Menu/NewGame");
//   f.Advance(0.5);
//   EXPECT_EQ(f.ActiveScene(), "CrewScene");
class FrontFixture {
 public:
  // A platform whose system language and opened links a test can set and read.
  class Platform : public datatest::FixedPlatform {
   public:
    using FixedPlatform::FixedPlatform;
    std::string GetSystemLanguage() const override { return language; }
    bool OpenUrl(std::string_view url) override {
      opened.emplace_back(url);
      return true;
    }
    std::string language = "en";
    std::vector<std::string> opened;
  };

  FrontFixture();
  ~FrontFixture();
  FrontFixture(const FrontFixture&) = delete;
  FrontFixture& operator=(const FrontFixture&) = delete;

  // Writes the save file the start screen will read.
  void Store(const SaveData& stored) const;
  void Open(const std::string& scene);
  void Advance(double seconds);
  engine::Node* Find(const std::string& path) const;
  // Moves the pointer over the node's centre and clicks; false when nothing there handles it.
  bool Click(const std::string& path);
  std::string ActiveScene();
  engine::Node* Selected();
  engine::Gamepad& ConnectPad();
  engine::RecordingScreenReader& Reader() const;
  bool Logged(const std::string& line) const;

  datatest::TempDir data;
  Platform* platform;
  engine::World world;
  SaveData& saveData;
  std::vector<std::string> log;

 private:
  std::unique_ptr<engine::Platform> previous_;
};

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Data/PersitentData.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace datatest {

// The small content tree of the data tests (tests/game/fixtures/Content).
std::filesystem::path FixtureResources();

// A fresh folder under the system's temporary folder, removed again at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  // Writes `text` to `relative` (creating folders).
  void Write(const std::string& relative, const std::string& text) const;

 private:
  std::filesystem::path path_;
};

// Keeps every log line written while it lives, instead of printing it.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  const std::vector<std::string>& Lines() const { return lines_; }
  bool Contains(const std::string& text) const;

 private:
  std::vector<std::string> lines_;
  engine::Log::Sink previous_;
};

// Gives a run record the layout, themes and crew of four that a run of its difficulty has, where
// it lacks them, so that a test can store a run at some position without building one (a save
// holding a run the game could not play is refused on loading).
void CompleteRun(PersitentData& run);

// A platform with a fixed clock and data folder, installed while it lives.
class FixedPlatform : public engine::Platform {
 public:
  explicit FixedPlatform(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}
  engine::PlatformKind GetKind() const override { return engine::PlatformKind::Linux; }
  std::string GetSystemLanguage() const override { return systemLanguage; }
  engine::Vec2 GetScreenSize() const override { return {1152, 648}; }
  float GetDpi() const override { return 96; }
  engine::Rect GetSafeArea() const override { return {{0, 0}, {1152, 648}}; }
  engine::LocalDateTime GetLocalTime() const override { return time; }
  uint64_t GetTickCount() const override { return tickCount; }
  std::filesystem::path GetDataFolder() const override { return dataFolder_; }
  bool OpenUrl(std::string_view) override { return false; }
  void Quit() override {}
  bool IsQuitRequested() const override { return false; }

  engine::LocalDateTime time{2031, 5, 17, 9, 30, 5, 6};
  std::string systemLanguage = "en";
  uint64_t tickCount = 0;

 private:
  std::filesystem::path dataFolder_;
};

// Installs a FixedPlatform for the scope and restores the previous platform after.
class ScopedPlatform {
 public:
  explicit ScopedPlatform(std::filesystem::path dataFolder);
  ~ScopedPlatform();
  FixedPlatform& Get() { return *platform_; }

 private:
  FixedPlatform* platform_;
  std::unique_ptr<engine::Platform> previous_;
};

}  // namespace datatest

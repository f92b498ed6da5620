#pragma once

#include <optional>

#include "engine/platform/Platform.h"

namespace engine {

// The platform of a desktop Linux build. The window back end reports the screen through SetScreen;
// `--data-dir` replaces the data folder.
class DesktopPlatform : public Platform {
 public:
  PlatformKind GetKind() const override { return PlatformKind::Linux; }
  std::string GetSystemLanguage() const override;
  Vec2 GetScreenSize() const override { return screenSize_; }
  float GetDpi() const override { return dpi_; }
  Rect GetSafeArea() const override { return {{0, 0}, screenSize_}; }
  LocalDateTime GetLocalTime() const override;
  uint64_t GetTickCount() const override;
  std::filesystem::path GetDataFolder() const override;
  bool OpenUrl(std::string_view url) override;
  void Quit() override { quitRequested_ = true; }
  bool IsQuitRequested() const override { return quitRequested_; }

  bool HasTouchScreen() const override { return touchScreen_; }
  void SetScreen(Vec2 sizePixels, float dpi) { screenSize_ = sizePixels, dpi_ = dpi; }
  void SetTouchScreen(bool touchScreen) { touchScreen_ = touchScreen; }
  void SetDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }

  // The language part of a POSIX locale name ("de_DE.UTF-8" -> "de"); empty for "C" and "POSIX".
  static std::string LanguageFromLocale(std::string_view locale);
  // Only absolute http and https addresses without spaces or control characters are opened.
  static bool IsOpenableUrl(std::string_view url);

 private:
  Vec2 screenSize_{1152, 648};
  float dpi_ = 96;
  bool quitRequested_ = false;
  bool touchScreen_ = false;
  std::optional<std::filesystem::path> dataFolder_;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

enum class PlatformKind { Linux, Windows, MacOS, Android, IOS, Switch, Other };

struct LocalDateTime {
  int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
  int hour = 0, minute = 0, second = 0;
  int dayOfWeek = 4;  // 0 = Sunday
};

// Device queries and the few actions the game takes outside itself. One instance is installed
// at start-up; tests install one with fixed answers.
class Platform {
 public:
  virtual ~Platform() = default;

  virtual PlatformKind GetKind() const = 0;
  // Two-letter ISO 639-1 code of the system language ("en", "de", "zh", ...), lower case.
  virtual std::string GetSystemLanguage() const = 0;
  virtual Vec2 GetScreenSize() const = 0;  // in pixels
  virtual float GetDpi() const = 0;
  virtual Rect GetSafeArea() const = 0;  // in pixels, y from the bottom of the screen
  // Whether the screen itself takes touches (a phone's or a tablet's, not a touch pad).
  virtual bool HasTouchScreen() const { return false; }
  virtual LocalDateTime GetLocalTime() const = 0;
  virtual uint64_t GetTickCount() const = 0;  // milliseconds since an arbitrary start
  // The per-user data folder (created when missing).
  virtual std::filesystem::path GetDataFolder() const = 0;
  // Opens an http or https address in the browser; anything else is refused and logged.
  virtual bool OpenUrl(std::string_view url) = 0;
  // Asks the program to end after the current frame.
  virtual void Quit() = 0;
  virtual bool IsQuitRequested() const = 0;

  static Platform& Get();
  static std::unique_ptr<Platform> Install(std::unique_ptr<Platform> platform);
};

}  // namespace engine

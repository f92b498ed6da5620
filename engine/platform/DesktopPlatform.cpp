/*
 * Answers the platform queries from the environment, the system clocks and the file system, and
 * opens web addresses through xdg-open. Environment variables are read again on each call, with a
 * fallback when none is usable. OpenUrl starts a process and waits for it, so its caller is held
 * until that process ends.
 */
#include "engine/platform/DesktopPlatform.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

std::string DesktopPlatform::LanguageFromLocale(std::string_view locale) {
  std::string code;
  for (char c : locale) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // "C.UTF-8" stops at the dot as "c" and gives an empty result, as do codes that are not two or
  // three letters long, so GetSystemLanguage moves on to the next variable.
  if (code == "c" || code == "posix" || code.size() < 2 || code.size() > 3) return {};
  return code;
}

std::string DesktopPlatform::GetSystemLanguage() const {
  // LANGUAGE may list several ("de:en"); the first one wins, as in gettext.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    std::string code = LanguageFromLocale(value);
    if (!code.empty()) return code;
  }
  return "en";
}

LocalDateTime DesktopPlatform::GetLocalTime() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0, so 124 and 2 become 2024 and 3.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
          local.tm_min,         local.tm_sec,     local.tm_wday};
}

uint64_t DesktopPlatform::GetTickCount() const {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::filesystem::path DesktopPlatform::GetDataFolder() const {
  std::filesystem::path folder;
  // A folder set by the program comes first. XDG_DATA_HOME counts only as an absolute path; a
  // relative one falls through to HOME.
  if (dataFolder_) {
    folder = *dataFolder_;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    folder = std::filesystem::path(xdg) / "vexlane";
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    folder = std::filesystem::path(home) / ".local" / "share" / "vexlane";
  } else {
    folder = std::filesystem::current_path() / "vexlane-data";
  }
  std::error_code error;
  // The error_code form reports failure without throwing. The path is returned even then, so the
  // caller cannot take the folder's existence for granted.
  std::filesystem::create_directories(folder, error);
  if (error) Log::Error("Cannot create the data folder ", folder.string(), ": ", error.message());
  return folder;
}

bool DesktopPlatform::IsOpenableUrl(std::string_view url) {
  if (!(url.starts_with("https://") || url.starts_with("http://"))) return false;
  for (char c : url) {
    // The cast matters where char is signed: bytes of UTF-8 text would be negative and count as
    // control characters.
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  }
  return url.size() > url.find("//") + 2;
}

bool DesktopPlatform::OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log::Error("Refusing to open a link that is not an http or https address: ", url);
    return false;
  }
  // The address goes to the opener as one argument, never through a shell.
  std::string address(url);
  char program[] = "xdg-open";
  char* argv[] = {program, address.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) {
    Log::Error("Cannot start xdg-open for ", url);
    return false;
  }
  // The opener returns at once; reap it so it leaves no zombie behind.
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace engine

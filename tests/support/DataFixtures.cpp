#include "support/DataFixtures.h"

#include <unistd.h>
#include <atomic>
#include <fstream>

namespace datatest {

std::filesystem::path FixtureResources() {
  return std::filesystem::path(VEX_TEST_FIXTURES) / "Content";
}

// The process id keeps parallel test processes apart and the shared counter keeps folders within
// one process apart. create_directory returns false for a name that exists, so a leftover folder
// just moves the loop on to the next number.
TempDir::TempDir() {
  static std::atomic<int> counter{0};
  const auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0;; ++attempt) {
    path_ = base / ("vexlane-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    if (std::filesystem::create_directory(path_)) break;
  }
}

TempDir::~TempDir() {
  std::error_code error;
  // A test may have made parts read-only; give them back before removing.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
  std::filesystem::remove_all(path_, error);
}

void TempDir::Write(const std::string& relative, const std::string& text) const {
  const auto file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

LogCapture::LogCapture() {
  previous_ =
      engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); });
}

// The sink holds `this`, so it must be replaced before lines_ goes away.
LogCapture::~LogCapture() {
  engine::Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(const std::string& text) const {
  for (const auto& line : lines_)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

ScopedPlatform::ScopedPlatform(std::filesystem::path dataFolder) {
  auto platform = std::make_unique<FixedPlatform>(std::move(dataFolder));
  platform_ = platform.get();
  previous_ = engine::Platform::Install(std::move(platform));
}

ScopedPlatform::~ScopedPlatform() {
  engine::Platform::Install(std::move(previous_));
}

// Zones of the right count are kept. With 3 sectors there are 12 entries: 0, 4 and 8 become BASIC,
// 11 THE_PHANTOM, the rest W.
void CompleteRun(PersitentData& run) {
  const std::size_t entries = static_cast<std::size_t>(4 * run.GetSectorCount());
  if (run.zones.size() != entries) {
    run.zones.clear();
    for (std::size_t i = 0; i < entries; ++i)
      run.zones.push_back(i + 1 == entries ? "THE_PHANTOM|0|0|0" : i % 4 == 0 ? "BASIC|0|0|0" : "W|0|0|0");
  }
  if (run.themes.size() != entries) run.themes.assign(entries, "Battle 1");
  const char* const crew[] = {"NOVA", "RYDER", "RUSH", "BOLT"};
  while (run.crew.size() < PersitentData::crewSize) run.crew.emplace_back(crew[run.crew.size()]);
}

}  // namespace datatest

/*
 * Keeps the list of finished runs in one JSON file. Add loads the list, puts the new run in front
 * and passes it to Write, which replaces the whole file. When Load meets damage it has KeepAside
 * rename the file first and then returns the runs it could read, perhaps none. The object holds
 * only its folder, so each call works from what is on disk.
 */
#include "Utils/RunHistory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace {

constexpr int kVersion = 1;
// Fifty runs take some tens of kilobytes; anything this large is not a history.
constexpr std::uintmax_t kMaxFileSize = 16u << 20;

// Call it right after the function that failed, before another call changes errno.
std::string Errno() {
  return std::strerror(errno);
}

}  // namespace

RunHistory::RunHistory() : RunHistory(engine::Platform::Get().GetDataFolder()) {}

RunHistory::RunHistory(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::vector<RunRecord> RunHistory::Load() const {
  std::vector<RunRecord> runs;
  const std::filesystem::path path = GetPath();
  std::error_code ec;
  // Having no file yet is the normal start: an empty list and nothing logged.
  if (!std::filesystem::exists(path, ec)) return runs;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxFileSize) {
    KeepAside(ec ? "its size cannot be read" : "it is far too large");
    return runs;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) {
    KeepAside("it cannot be opened");
    return runs;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // The last argument turns exceptions off; malformed text comes back as a discarded value, which
  // the next line tests.
  const auto json = nlohmann::ordered_json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    KeepAside("it is not a JSON object");
    return runs;
  }
  const auto list = json.find("runs");
  if (list == json.end() || !list->is_array()) {
    KeepAside("it has no list of runs");
    return runs;
  }
  // A damaged entry does not cost the others: they are kept, and the whole file is set aside.
  std::string firstError;
  // Damaged entries do not count towards the cap. Reading stops at the fiftieth good run, so
  // whatever follows is neither checked nor kept.
  for (std::size_t i = 0; i < list->size() && runs.size() < kMaxRuns; ++i) {
    const auto& entry = (*list)[i];
    const std::string entryPath = "runs[" + std::to_string(i) + "]";
    RunRecord run;
    std::string error;
    if (!entry.is_object()) error = entryPath + ": expected an object";
    if (error.empty() && run.FromJson(entry, entryPath, error)) {
      runs.push_back(std::move(run));
    } else if (firstError.empty()) {
      firstError = error;
    }
  }
  if (!firstError.empty()) {
    // The rename must come before Write, which would otherwise put its new file over the damaged
    // one.
    KeepAside(firstError);
    // What could be read stays the history, so the next visit does not set the same file aside.
    Write(runs);
  }
  return runs;
}

bool RunHistory::Add(const RunRecord& run) const {
  std::vector<RunRecord> runs = Load();
  runs.insert(runs.begin(), run);
  // With 50 runs stored the insert makes 51, and the oldest, at the end, drops out.
  if (runs.size() > kMaxRuns) runs.resize(kMaxRuns);
  return Write(runs);
}

bool RunHistory::Write(const std::vector<RunRecord>& runs) const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["version"] = kVersion;
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < runs.size() && i < kMaxRuns; ++i) list.push_back(runs[i].ToJson());
  json["runs"] = std::move(list);
  const std::string text = json.dump(1) + "\n";

  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  // It lies in the same folder as the target, so the rename stays within one file system and swaps
  // the file in one step.
  const std::filesystem::path temporary = GetTemporaryPath();
  const std::filesystem::path target = GetPath();
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    engine::Log::Error("Cannot write the run history to ", target.string(), " (open ", temporary.string(),
                       ": ", Errno(), "); the previous history is kept");
    return false;
  }
  bool ok = true;
  std::string failure;
  std::size_t done = 0;
  while (ok && done < text.size()) {
    // write may take only part of the text; `done` marks where the next call goes on.
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false, failure = "write: " + Errno();
    } else {
      done += static_cast<std::size_t>(n);
    }
  }
  // The data must be on disk before the rename, or a crash could leave the real name on an
  // incomplete file.
  if (ok && ::fsync(fd) != 0) ok = false, failure = "flush: " + Errno();
  // Closes after a failure too, so the descriptor is not leaked, but keeps the first failure's
  // message.
  if (::close(fd) != 0 && ok) ok = false, failure = "close: " + Errno();
  if (ok && std::rename(temporary.c_str(), target.c_str()) != 0) ok = false, failure = "rename: " + Errno();
  if (!ok) {
    engine::Log::Error("Cannot write the run history to ", target.string(), " (", failure,
                       "); the previous history is kept");
    ::unlink(temporary.c_str());
    return false;
  }
  // Flushing the folder makes the rename last through a power cut. The run is already stored under
  // its name, so a failure here does not change the result.
  const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

void RunHistory::KeepAside(const std::string& reason) const {
  const std::filesystem::path path = GetPath();
  const engine::LocalDateTime t = engine::Platform::Get().GetLocalTime();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  std::error_code ec;
  std::filesystem::path aside;
  // Looks for a free name, so two files set aside in the same second do not collide: the second
  // gets "-1" before ".bad".
  for (int n = 0; n < 1000; ++n) {
    std::string name = std::string(fileName) + "." + stamp;
    if (n) name += '-' + std::to_string(n);
    name += ".bad";
    aside = folder_ / name;
    if (!std::filesystem::exists(aside, ec)) break;
  }
  if (std::rename(path.c_str(), aside.c_str()) != 0) {
    engine::Log::Error("The run history ", path.string(), " cannot be read (", reason,
                       ") nor kept aside: ", Errno());
    return;
  }
  engine::Log::Error("The run history ", path.string(), " cannot be read (", reason, "); it was kept as ",
                     aside.string());
}

#include "Utils/ContentChecker.h"

#include <string>
#include <utility>

#include "Controller/PlayerControls.h"
#include "Language/LanguageManager.h"
#include "Utils/CollectionManager.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace {

// Keeps the lines logged while it lives instead of passing them on, so that a reader that logs its
// own faults can have them counted as content problems too.
class HeldLog {
 public:
  HeldLog()
      : previous_(engine::Log::SetSink(
            [this](engine::LogLevel level, std::string_view line) { lines_.emplace_back(level, line); })) {}
  ~HeldLog() { Release(); }
  HeldLog(const HeldLog&) = delete;
  HeldLog& operator=(const HeldLog&) = delete;

  // Stops holding; the held lines are returned and no longer belong to this log.
  std::vector<std::pair<engine::LogLevel, std::string>> Release() {
    if (!released_) engine::Log::SetSink(std::move(previous_));
    released_ = true;
    return std::move(lines_);
  }

 private:
  std::vector<std::pair<engine::LogLevel, std::string>> lines_;
  engine::Log::Sink previous_;
  bool released_ = false;
};

// A held line as a problem of `file`: the reader's own "file: " prefix is left off.
engine::ContentProblem ProblemOf(const std::string& file, const std::string& line) {
  const std::string prefix = file + ": ";
  return {file, "", line.rfind(prefix, 0) == 0 ? line.substr(prefix.size()) : line};
}

void CheckControls(const std::filesystem::path& resources, const ContentChecker::LoadControls& loadControls,
                   std::vector<engine::ContentProblem>& problems) {
  const std::string file = (resources / PlayerControls::kFileName).string();
  HeldLog held;
  const std::shared_ptr<const engine::InputActionAsset> asset = loadControls();
  // The reader's lines are the faults, written once, as it wrote them.
  const auto readLines = held.Release();
  for (const auto& [level, line] : readLines) {
    engine::Log::Write(level, line);
    if (level != engine::LogLevel::Info) problems.push_back(ProblemOf(file, line));
  }
  if (!asset) {
    if (readLines.empty()) {
      problems.push_back({file, "", "cannot be read: the game has no keyboard or pad controls"});
      engine::Log::Error(problems.back().ToString());
    }
    return;
  }
  // Every action a screen binds must be in the file; the controls name the ones they miss.
  HeldLog missing;
  engine::InputSystem scratch;
  { PlayerControls controls(scratch, asset); }
  for (const auto& [level, line] : missing.Release()) {
    problems.push_back({file, "", line});
    engine::Log::Error(problems.back().ToString());
  }
}

}  // namespace

ContentChecker::Result ContentChecker::Check(CollectionManager& catalog, const LanguageManager& language,
                                             const std::filesystem::path& resources,
                                             const LoadControls& loadControls) {
  Result result;
  ContentLibrary& library = catalog.GetLibrary();
  // Building every record logs each broken one as it is found; later loads reuse what was built.
  library.LoadEverything();
  result.records = library.RecordCount();
  result.problems = library.GetProblems().All();
  for (const auto& duplicate : library.FindDuplicateNames()) {
    result.problems.push_back({(resources / "Data").string(), "", "names used twice: " + duplicate});
    engine::Log::Error(result.problems.back().ToString());
  }
  // The language files logged their faults when they were read.
  const auto& languageFaults = language.GetFileProblems();
  result.problems.insert(result.problems.end(), languageFaults.begin(), languageFaults.end());
  if (language.GetLanguages().empty()) {
    result.problems.push_back(
        {(resources / "Language").string(), "", "no language file names its languages"});
    engine::Log::Error(result.problems.back().ToString());
  }
  CheckControls(resources, loadControls, result.problems);
  return result;
}

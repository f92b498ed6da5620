#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Data/RunRecord.h"

// The last runs played, newest first, in a file of their own beside the save
// ("vexlane-history.json", plain JSON: it holds nothing worth tampering with).
//
// It is written as the save is: to a temporary file that is flushed and renamed over the old one.
// A file that cannot be read whole is kept aside ("vexlane-history.json.<time>.bad") and logged;
// the runs that could still be read are kept, and the game goes on either way.
class RunHistory {
 public:
  static constexpr const char* fileName = "vexlane-history.json";
  static constexpr std::size_t kMaxRuns = 50;

  // The platform's data folder.
  RunHistory();
  explicit RunHistory(std::filesystem::path folder);

  std::vector<RunRecord> Load() const;
  // Puts the run first and keeps the newest kMaxRuns; false (logged) when it could not be written.
  bool Add(const RunRecord& run) const;
  bool Write(const std::vector<RunRecord>& runs) const;

  std::filesystem::path GetPath() const { return folder_ / fileName; }
  std::filesystem::path GetTemporaryPath() const { return folder_ / (std::string(fileName) + ".tmp"); }

 private:
  void KeepAside(const std::string& reason) const;

  std::filesystem::path folder_;
};

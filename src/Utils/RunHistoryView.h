#pragma once

#include <filesystem>
#include <optional>

#include "Data/RunRecord.h"
#include "engine/core/World.h"

// What the history's screens hand on across a scene change: the run the summary shows and where
// it returns, and the run "play again" asks the crew screen to set up.
class SaveData;

class RunHistoryView : public engine::WorldService {
 public:
  explicit RunHistoryView(engine::World&) {}

  // The current run has just ended (before it is reset): adds it to the history in `folder` (the
  // platform's data folder when empty) and makes it the one the summary shows next.
  void RecordEnd(const SaveData& saveData, bool won, int score, const std::filesystem::path& folder = {});

  std::optional<RunRecord> shown;
  bool fromHistory = false;  // the summary returns to the history list, else to the start screen
  std::optional<RunRecord> replay;
  int historyPage = 0;  // the history list's page, kept while a summary opened from it is shown
};

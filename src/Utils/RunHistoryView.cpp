#include "Utils/RunHistoryView.h"

#include "Data/SaveData.h"
#include "Utils/RunHistory.h"
#include "engine/platform/Platform.h"

void RunHistoryView::RecordEnd(const SaveData& saveData, bool won, int score,
                               const std::filesystem::path& folder) {
  RunRecord run = RunRecord::FromRun(saveData.GetData(), saveData.settings.mode, won,
                                     engine::Platform::Get().GetLocalTime());
  run.score = score;
  // A history that cannot be written is logged by the history; the run's end goes on regardless.
  (folder.empty() ? RunHistory() : RunHistory(folder)).Add(run);
  shown = std::move(run);
  fromHistory = false;
}

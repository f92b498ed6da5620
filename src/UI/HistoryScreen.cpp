/*
 * Lists the saved runs in pages of eight rows and hands a picked one to the summary scene. Start
 * loads the list once, and ShowPage draws every page from that copy. The page number and the
 * picked run travel between scenes in the RunHistoryView service, so a player coming back from a
 * summary lands on the page they left. Open and Back share one flag, so whichever acts first is
 * the only one to leave.
 */
#include "UI/HistoryScreen.h"

#include <algorithm>

#include "AudioManager/ThemeManager.h"
#include "Controller/InputGroup.h"
#include "States/SceneExit.h"
#include "UI/Display.h"
#include "UI/RunSummaryScreen.h"
#include "Utils/CardUtils.h"
#include "Utils/RunHistory.h"
#include "Utils/RunHistoryView.h"
#include "engine/core/World.h"

void HistoryScreen::Start() {
  if (ThemeManager::instance) ThemeManager::instance->Play("Title");
  runs = RunHistory().Load();
  // The handlers are bound once and read `page` at the click, so they stay right after paging: row
  // 2 on page 1 opens run 1 * 8 + 2 = 10.
  for (std::size_t i = 0; i < rows.size(); ++i)
    Display::OnClick(rows[i], [this, i] { Open(static_cast<std::size_t>(page) * kRowsPerPage + i); });
  Display::OnClick(previousButton, [this] { ShowPage(page - 1); });
  Display::OnClick(nextButton, [this] { ShowPage(page + 1); });
  Display::OnClick(backButton, [this] { Back(); });
  Display::Show(emptyText, runs.empty());
  ShowPage(GetWorld().GetService<RunHistoryView>().historyPage);
  InputGroup::SelectButton(runs.empty() ? backButton.Get() : rows[0].Get());
}

int HistoryScreen::GetPageCount() const {
  // Rounds up: 17 runs give (17 + 7) / 8 = 3 pages, 16 give 2. An empty list still counts as one
  // page, which keeps the clamp in ShowPage valid.
  return std::max<int>(1, static_cast<int>((runs.size() + kRowsPerPage - 1) / kRowsPerPage));
}

void HistoryScreen::ShowPage(int index) {
  // The buttons and the remembered page may ask for a page that does not exist; the nearest one is
  // shown and stored instead.
  page = std::clamp(index, 0, GetPageCount() - 1);
  GetWorld().GetService<RunHistoryView>().historyPage = page;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::size_t at = static_cast<std::size_t>(page) * kRowsPerPage + i;
    const bool shown = at < runs.size();
    Display::Show(rows[i], shown);
    if (shown && rows[i]) Display::SetText(rows[i]->FindChild("Label"), RowText(runs[at]));
  }
  Display::SetText(pageText, CardUtils::Format(CardUtils::Translate("PAGE"),
                                               {std::to_string(page + 1), std::to_string(GetPageCount())}));
  // One page needs no paging.
  for (const auto& paging : {previousButton, nextButton, pageText}) Display::Show(paging, GetPageCount() > 1);
  Display::SetInteractable(previousButton, page > 0);
  Display::SetInteractable(nextButton, page + 1 < GetPageCount());
  // A page button that can no longer be used, or a row the page no longer has, hands the focus on.
  if (!InputGroup::HasFocus(GetWorld()))
    InputGroup::SelectButton(runs.empty() ? backButton.Get() : rows[0].Get());
}

void HistoryScreen::Open(std::size_t index) {
  // An index past the list returns before the flag is set, so the screen stays usable.
  if (leaving_ || index >= runs.size()) return;
  leaving_ = true;
  auto& view = GetWorld().GetService<RunHistoryView>();
  view.shown = runs[index];
  // Makes the summary's way out lead back to this list.
  view.fromHistory = true;
  SceneExit::Exit(GetWorld(), "RunSummaryScene");
}

void HistoryScreen::Back() {
  if (leaving_) return;
  leaving_ = true;
  // Leaving for the start scene forgets the page, so the next visit begins with the newest runs.
  GetWorld().GetService<RunHistoryView>().historyPage = 0;
  SceneExit::Exit(GetWorld(), "StartScene");
}

std::string HistoryScreen::RowText(const RunRecord& run) {
  std::string crew;
  for (std::size_t i = 0; i < run.crew.size() && i < 3; ++i) {
    if (i) crew += ", ";
    crew += CardUtils::Translate(run.crew[i].crewName);
  }
  // Sector and battle are stored from zero and shown from one: 1 and 2 read as 2 and 3.
  std::string text = run.date + "   " + CardUtils::Translate(run.won ? "WON" : "LOST") + "   " +
                     CardUtils::Format(CardUtils::Translate("SECTOR_BATTLE"),
                                       {std::to_string(run.sector + 1), std::to_string(run.sectors),
                                        std::to_string(run.battle + 1)}) +
                     "   " + CardUtils::Translate(RunSummaryScreen::DifficultyKey(run.difficulty)) + "   " +
                     crew + "   " + CardUtils::Translate("SEED") + " " + std::to_string(run.seed);
  if (run.seeded) text += " (" + CardUtils::Translate("SEEDED") + ")";
  if (run.mode != "standard") text += "   " + CardUtils::Translate("QUEST");
  return text;
}

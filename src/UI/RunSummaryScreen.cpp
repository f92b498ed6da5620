/*
 * Shows one run record and offers to play it again or leave. Start takes the run picked in
 * RunHistoryView, or else the latest saved one, and Show copies it into `run` and fills the labels
 * through the static text builders. The spoken summary is read back from those labels, so it has
 * to come after Show. PlayAgain and Leave share one flag, so the scene is left once, and both
 * clear the picked run on the way out.
 */
#include "UI/RunSummaryScreen.h"

#include <algorithm>
#include <utility>

#include "Controller/InputGroup.h"
#include "States/SceneExit.h"
#include "UI/Display.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "Utils/RunHistory.h"
#include "Utils/RunHistoryView.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/World.h"

const char* RunSummaryScreen::DifficultyKey(int level) {
  static constexpr const char* keys[] = {"NORMAL", "HARD", "EXPERT", "NIGHTMARE"};
  // A level outside the table takes the nearest entry: -1 gives NORMAL, 7 gives NIGHTMARE.
  return keys[std::clamp(level, 0, 3)];
}

void RunSummaryScreen::Start() {
  auto& view = GetWorld().GetService<RunHistoryView>();
  // Kept in the member because Leave needs it to choose the scene to go back to.
  fromHistory = view.fromHistory;
  if (view.shown) {
    Show(*view.shown);
  } else {
    // Entered without a run picked: the latest one played, if any.
    const std::vector<RunRecord> runs = RunHistory().Load();
    if (!runs.empty()) Show(runs.front());
  }
  // Only Show sets hasRun, so here neither a picked nor a saved run was found.
  if (!hasRun) {
    Display::SetText(titleText, CardUtils::Translate("NO_RUNS"));
    Display::SetInteractable(playAgainButton, false);
  }
  Display::OnClick(playAgainButton, [this] { PlayAgain(); });
  Display::OnClick(doneButton, [this] { Leave(); });
  InputGroup::SelectButton(doneButton.Get());
  // The reader hears the whole summary at once, after the button it lands on.
  if (hasRun && engine::ScreenReader::Get().IsActive())
    engine::ScreenReader::Get().Speak(GetSpokenText(), false);
}

std::string RunSummaryScreen::GetSpokenText() const {
  std::string text = Display::GetText(titleText) + ". " + Display::GetText(subText) + ".\n" +
                     Display::GetText(statsText) + "\n" + Display::GetText(seedText) + ".\n";
  // Stops at the shorter of the two lists, so slots that Show has hidden are not read out.
  for (std::size_t i = 0; i < crewTexts.size() && i < run.crew.size(); ++i)
    text += Display::GetText(crewTexts[i]) + ".\n";
  return text + Display::GetText(deckText);
}

void RunSummaryScreen::Show(const RunRecord& shown) {
  // The copy lets PlayAgain pass the run on after the service's own record is cleared.
  run = shown;
  hasRun = true;
  Display::SetText(titleText, CardUtils::Translate(run.won ? "RUN_WON" : "RUN_LOST"));
  Display::SetColor(titleText,
                    run.won ? engine::Color{0.97f, 0.72f, 0, 1} : engine::Color{0.89f, 0, 0.34f, 1});
  std::string sub = run.date + "  " + CardUtils::Translate(DifficultyKey(run.difficulty));
  if (run.mode != "standard") sub += "  " + CardUtils::Translate("QUEST");
  Display::SetText(subText, sub);
  Display::SetText(statsText, StatsText(run));
  Display::SetText(seedText, SeedText(run));
  Display::SetText(deckText, CardUtils::Translate("DECK") + " (" + std::to_string(run.deck.size()) +
                                 "): " + DeckText(run.deck));
  // A crew of three fills slots 0 to 2 and hides slot 3; members beyond the last slot are not
  // shown.
  for (std::size_t i = 0; i < crewTexts.size(); ++i) {
    const bool present = i < run.crew.size();
    Display::Show(crewTexts[i], present);
    Display::Show(crewPortraits[i], present);
    if (!present) continue;
    // Data may be missing, with no collection manager or no entry for the name; the text is still
    // filled from the record alone.
    CrewDataPtr data = CollectionManager::instance
                           ? CollectionManager::instance->GetCrewData(run.crew[i].crewName)
                           : nullptr;
    Display::SetSprite(crewPortraits[i], data ? data->GetPortrait() : std::string());
    Display::SetText(crewTexts[i], CrewText(run.crew[i]));
  }
  // A quest's crew and challenge come from its day, which the crew screen cannot set up again.
  const bool replayable = run.mode == "standard" && run.seed > 0 && run.crew.size() >= 3;
  // PlayAgain checks this button state, so the condition guards the action itself as well as the
  // look of the button.
  Display::SetInteractable(playAgainButton, replayable);
}

std::string RunSummaryScreen::StatsText(const RunRecord& run) {
  auto line = [](const char* key, const std::string& value) {
    return CardUtils::Translate(key) + ": " + value + "\n";
  };
  std::string text =
      line("REACHED", CardUtils::Format(CardUtils::Translate("SECTOR_BATTLE"),
                                        {std::to_string(run.sector + 1), std::to_string(run.sectors),
                                         std::to_string(run.battle + 1)}));
  text += line("TURNS_PLAYED", std::to_string(run.turns));
  text += line("DAMAGE_GIVEN", std::to_string(run.damageDealt));
  text += line("DAMAGE_TAKEN", std::to_string(run.damageTaken));
  text += line("TOTAL_KILLS", std::to_string(run.kills));
  text += line("CARDS_PLAYED", std::to_string(run.cardsPlayed));
  // The score line appears for won runs only.
  if (run.won) text += line("SCORE", std::to_string(run.score));
  // Each line ends in a line break; the last one is dropped so the label has no blank line below.
  if (!text.empty()) text.pop_back();
  return text;
}

std::string RunSummaryScreen::SeedText(const RunRecord& run) {
  std::string text = CardUtils::Translate("SEED") + ": " + std::to_string(run.seed);
  if (run.seeded) text += "  (" + CardUtils::Translate("SEEDED") + ")";
  return text;
}

// Counts equal entries in a vector rather than a map, which keeps the order of first appearance.
// The whole saved string is the key, so upgraded copies form their own group: Knife, Knife:DAMAGE,
// Knife becomes "Knife x2, Knife+".
std::string RunSummaryScreen::DeckText(const std::vector<std::string>& deck) {
  std::vector<std::pair<std::string, int>> groups;
  for (const std::string& saved : deck) {
    auto at = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == saved; });
    if (at == groups.end()) {
      groups.emplace_back(saved, 1);
    } else {
      ++at->second;
    }
  }
  std::string text;
  for (const auto& [saved, count] : groups) {
    // "Knife:DAMAGE:COST" is a Knife upgraded twice.
    const std::size_t colon = saved.find(':');
    // Without a colon the position is npos and substr returns the whole name.
    std::string label = CardUtils::Translate(saved.substr(0, colon));
    // One plus per colon, so two upgrades give "++".
    if (colon != std::string::npos) label += std::string(std::count(saved.begin(), saved.end(), ':'), '+');
    if (count > 1) label += " x" + std::to_string(count);
    if (!text.empty()) text += ", ";
    text += label;
  }
  return text;
}

std::string RunSummaryScreen::CrewText(const CrewMember& member) {
  std::string text = CardUtils::Translate(member.crewName) + "  " + CardUtils::Translate("LEVEL") + " " +
                     std::to_string(member.level);
  // Health of zero or below marks the member as defeated.
  if (member.health <= 0) text += "  " + CardUtils::Translate("DEFEATED");
  std::string implants;
  for (const std::string& implant : member.implants) {
    if (!implants.empty()) implants += ", ";
    implants += CardUtils::Translate(implant);
  }
  text += "\n" + (implants.empty() ? CardUtils::Translate("NO_IMPLANTS") : implants);
  return text;
}

void RunSummaryScreen::PlayAgain() {
  if (leaving_ || !hasRun || !Display::IsInteractable(playAgainButton)) return;
  leaving_ = true;
  auto& view = GetWorld().GetService<RunHistoryView>();
  view.replay = run;
  // With the pick cleared, the next summary falls back to the latest run unless another is chosen.
  view.shown.reset();
  SceneExit::Exit(GetWorld(), "CrewScene");
}

void RunSummaryScreen::Leave() {
  if (leaving_) return;
  leaving_ = true;
  auto& view = GetWorld().GetService<RunHistoryView>();
  view.shown.reset();
  SceneExit::Exit(GetWorld(), fromHistory ? "HistoryScene" : "StartScene");
}

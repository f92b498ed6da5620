/*
 * Runs the page that follows a won run, driven by two timed routines and two buttons. Start places
 * and fills the page; then either the end of the scroll or the skip button leads to ShowRankBox,
 * which computes the score and chooses the rank and the reward text. Leave refuses to act until
 * that panel is visible, because it books the score that ShowRankBox stored. Showing a reward
 * changes nothing in the settings; BookRewards does that later from the same run record, so it has
 * to run before the save data is reset.
 */
#include "UI/CreditsScreen.h"

#include <algorithm>
#include <cstdint>

#include "AudioManager/ThemeManager.h"
#include "Data/SaveData.h"
#include "Data/SaveJson.h"
#include "States/SceneExit.h"
#include "UI/CreditsBox.h"
#include "UI/Display.h"
#include "UI/StatBox.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "Utils/IListExtensions.h"
#include "Utils/RunHistoryView.h"
#include "Utils/SaveSystem.h"
#include "engine/access/AccessibleElement.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

namespace {

// Null when there is no CollectionManager, so callers test the result before using it.
CrewDataPtr FindCrew(const std::string& name) {
  return CollectionManager::instance ? CollectionManager::instance->GetCrewData(name) : nullptr;
}

// A member without crew data gives an empty sprite name, and the highlight box still gets its
// title and text.
std::string PortraitOf(const CrewMember& member) {
  CrewDataPtr data = FindCrew(member.crewName);
  return data ? data->GetPortrait() : std::string();
}

// Returns a reference into the settings, so what BookRewards adds to the list lands in the save
// data itself. Levels above 2 share the nightmare list, as they share its key in GetDifficultyKey.
std::vector<std::string>& VictoriesOf(GameSettings& settings, int level) {
  switch (level) {
    case 0:
      return settings.normalVictories;
    case 1:
      return settings.hardVictories;
    case 2:
      return settings.expertVictories;
    default:
      return settings.nightmareVictories;
  }
}

}  // namespace

void CreditsScreen::Start() {
  if (ThemeManager::instance) ThemeManager::instance->Play("Groove Game");
  // The page starts just below the frame and rises through it.
  if (content && container)
    content->anchoredPosition = {0, -0.5f * content->sizeDelta.y - 0.5f * container->sizeDelta.y};
  // Scroll begins by waiting kScrollDelay, so the boxes below are filled before the page moves.
  StartRoutine(Scroll());
  RenderBosses();
  RenderHighlights();
  RenderStatBoxes();
  // A reader user may skip at once; everyone else watches the first seconds of the page.
  if (!engine::ScreenReader::Get().IsActive()) {
    // RevealSkip brings the button back after kSkipDelay, 8 seconds.
    Display::Show(skipButton, false);
    StartRoutine(RevealSkip());
  }
  Display::OnClick(skipButton, [this] { ShowRankBox(); });
  Display::OnClick(endGameButton, [this] { Leave(); });
}

engine::Routine CreditsScreen::Scroll() {
  co_await engine::Wait(kScrollDelay);
  // The linear ease keeps the text at one reading speed: 1200 units in 45 seconds, about 27 a
  // second.
  Display::MoveY(scrollingSection, kScrollHeight, static_cast<float>(kScrollSeconds))
      .SetEase(engine::Ease::Linear);
  // MoveY only starts the tween and returns, so the routine waits the same time itself. The rank
  // panel therefore opens by itself about 48 seconds after Start: 3 of delay and 45 of scrolling.
  co_await engine::Wait(kScrollSeconds);
  if (!IsRankShown()) ShowRankBox();
}

engine::Routine CreditsScreen::RevealSkip() {
  co_await engine::Wait(kSkipDelay);
  // ShowRankBox hides the skip button. Without this test the routine could put it back while the
  // rank panel is open.
  if (!IsRankShown()) Display::Show(skipButton, true);
}

void CreditsScreen::RenderBosses() {
  if (!saveData) return;
  const PersitentData& run = saveData->GetData();
  // EXPERT and NIGHTMARE runs have a fourth sector.
  const int bosses = run.zones.size() > 12 ? 4 : 3;
  for (int i = 0; i < static_cast<int>(bossBoxes.size()); ++i) {
    const auto& box = bossBoxes[static_cast<size_t>(i)];
    if (!box) continue;
    // A boss is the last of each group of four zones: boxes 0, 1, 2 and 3 read entries 3, 7, 11
    // and 15. The size test below also covers a list that ends early: 13 zones allow four bosses,
    // but entry 15 is missing, so the fourth box stays hidden.
    const size_t entry = static_cast<size_t>(4 * i + 3);
    EnemyDataPtr boss;
    std::string name;
    if (i < bosses && entry < run.zones.size()) {
      // The name is the part before the first '|'. An entry without one is taken whole, because
      // find then returns npos.
      name = run.zones[entry].substr(0, run.zones[entry].find('|'));
      boss = CollectionManager::instance ? CollectionManager::instance->GetEnemyData(name) : nullptr;
      if (!boss) engine::Log::Warning("Credits: no boss named ", name);
    }
    // A box without a known boss is hidden, so it can't show its unfilled contents.
    Display::Show(engine::Ref<engine::Node>(&box->GetNode()), boss != nullptr);
    if (boss)
      box->Init(boss->GetPortrait(), CardUtils::Translate(boss->GetName()),
                CardUtils::Translate(boss->GetName() + "_DEFEATED"));
  }
}

void CreditsScreen::RenderHighlights() {
  if (!saveData) return;
  std::vector<CrewMember>& crew = saveData->GetData().crew;
  for (const auto& box : highlightBoxes)
    if (box) Display::Show(engine::Ref<engine::Node>(&box->GetNode()), !crew.empty());
  // FindMax needs at least one member, so an empty crew ends here with the boxes already hidden.
  if (crew.empty()) return;

  // The three searches are independent, so one member can fill more than one box.
  const CrewMember& lethal = IListExtensions::FindMax(crew, [](const CrewMember& m) { return m.totalKills; });
  const CrewMember& bag = IListExtensions::FindMax(crew, [](const CrewMember& m) { return m.totalDeaths; });
  const CrewMember& furious =
      IListExtensions::FindMax(crew, [](const CrewMember& m) { return m.totalAttacks; });
  if (highlightBoxes[0])
    highlightBoxes[0]->Init(PortraitOf(lethal), CardUtils::Translate("MOST_LETHAL"),
                            CardUtils::Format("{0}:\n{1} {2}", {CardUtils::Translate(lethal.crewName),
                                                                std::to_string(lethal.totalKills),
                                                                CardUtils::Translate("KILLS")}));
  if (highlightBoxes[1])
    highlightBoxes[1]->Init(PortraitOf(bag), CardUtils::Translate("PUNCHING_BAG"),
                            CardUtils::Format("{0}:\n{1} {2}", {CardUtils::Translate(bag.crewName),
                                                                CardUtils::Translate("TOTAL_DEATHS"),
                                                                std::to_string(bag.totalDeaths)}));
  // The translated ATTACKS text carries its own {TOTAL_ATTACKS} mark, which lets each language
  // place the number where it belongs.
  if (highlightBoxes[2])
    highlightBoxes[2]->Init(PortraitOf(furious), CardUtils::Translate("FURIOUS_ATTACK"),
                            CardUtils::Translate(furious.crewName) + ":\n" +
                                CardUtils::ReplaceAll(CardUtils::Translate("ATTACKS"), "{TOTAL_ATTACKS}",
                                                      std::to_string(furious.totalAttacks)));
}

// Box i shows crew member i, and boxes past the end of the crew are hidden: three members leave
// the fourth box out.
void CreditsScreen::RenderStatBoxes() {
  if (!saveData) return;
  const std::vector<CrewMember>& crew = saveData->GetData().crew;
  for (size_t i = 0; i < statBoxes.size(); ++i) {
    if (!statBoxes[i]) continue;
    Display::Show(engine::Ref<engine::Node>(&statBoxes[i]->GetNode()), i < crew.size());
    if (i < crew.size()) statBoxes[i]->Init(crew[i]);
  }
}

// The panel's visibility is itself the state; no separate flag is kept. A hidden parent also
// counts as not shown.
bool CreditsScreen::IsRankShown() const {
  return Display::IsShown(rankBox);
}

// Both the skip button and the end of Scroll can lead here. The first call wins and later ones
// return at once, so the score is set once.
void CreditsScreen::ShowRankBox() {
  if (!saveData || IsRankShown()) return;
  Display::Show(rankBox, true);
  Display::Show(skipButton, false);
  const PersitentData& run = saveData->GetData();
  // Kept in the member because Leave books this same value.
  score = ComputeScore(run);
  Display::SetText(scoreText, std::to_string(score));
  Display::SetText(difficultyText, CardUtils::Translate(GetDifficultyKey(run.difficulty.level)));
  // The index runs from 0 to 6 and fits both seven-entry arrays. A score of 850 misses 1200 and
  // 1000 but reaches 800, giving index 2, the letter B.
  const size_t rank = static_cast<size_t>(GetRankIndex(score));
  Display::SetSprite(rankImage, ranks[rank]);
  if (rankImage) {
    // The rank is drawn as a picture, so a screen reader gets its letter as text.
    auto& element = engine::AccessibleElement::Of(*rankImage);
    element.text = rankLetters[rank];
    element.readOwnLabel = false;
  }
  const bool standard = saveData->settings.mode == "standard";
  Display::Show(crownImage, standard);
  // The clamp keeps the index inside the four crown sprites whatever level the record holds.
  const size_t level = static_cast<size_t>(std::clamp(run.difficulty.level, 0, 3));
  if (standard) {
    Display::SetSprite(crownImage, crowns[level]);
    // Appended piece by piece: GCC 12 at -O3 takes "+" + std::string(...) for overlapping copies.
    std::string coins = "+";
    coins += std::to_string(kVictoryCoins);
    coins += ' ';
    coins += CardUtils::Translate("COINS");
    Display::SetText(rewardText, coins);
  } else {
    // This only previews the streak. BookRewards computes it again from the still unchanged
    // hi-score and gets the same number.
    const int streak = GetNextStreak(saveData->settings.highScore, run.seed);
    Display::SetText(rewardText,
                     CardUtils::ReplaceAll(CardUtils::Translate("DAY_STREAK"), "#", std::to_string(streak)));
  }
  if (engine::ScreenReader::Get().IsActive()) engine::ScreenReader::Get().SetFocus(rankImage.Get());
}

void CreditsScreen::Leave() {
  // The score is only known once the rank panel is shown, and the run is booked once.
  if (!saveData || !IsRankShown() || leaving_) return;
  // Set before any booking, so a second press can't pay the coins twice.
  leaving_ = true;
  Display::SetInteractable(endGameButton, false);
  // Booking and the history entry read the run, so both come before Reset. Saving follows Reset,
  // so the file holds the booked rewards and the ended run together.
  BookRewards(*saveData, score);
  GetWorld().GetService<RunHistoryView>().RecordEnd(*saveData, true, score);
  saveData->Reset();
  SaveSystem().SaveGame(*saveData);
  if (ThemeManager::instance) ThemeManager::instance->StartStop();
  SceneExit::Exit(GetWorld(), "RunSummaryScene");
}

int CreditsScreen::ComputeScore(const PersitentData& run) {
  // A run has no negative turns; a broken record scores nothing rather than dividing by it.
  if (run.totalTurns <= 0) return 0;
  // The sums wrap as 32-bit integers do; unsigned arithmetic keeps that free of overflow.
  uint32_t damage = 0;
  for (const CrewMember& member : run.crew) damage += static_cast<uint32_t>(member.damageDealt);
  // The factor of 100 is applied before the division to keep precision: 1000 damage over 150 turns
  // gives 100000 / 150 = 666, with the fraction dropped. A product above 2147483647 turns
  // negative, and GetRankIndex then gives the last rank.
  const auto scaled = static_cast<int32_t>(damage * 100u);
  return scaled / run.totalTurns;
}

// The thresholds fall from best to worst, so the first one reached is the best rank. Below 200,
// negative scores included, the result is 6, the index of F.
int CreditsScreen::GetRankIndex(int score) {
  for (size_t i = 0; i < rankScores.size(); ++i)
    if (score >= rankScores[i]) return static_cast<int>(i);
  return static_cast<int>(rankScores.size());
}

const char* CreditsScreen::GetDifficultyKey(int level) {
  switch (level) {
    case 0:
      return "NORMAL";
    case 1:
      return "HARD";
    case 2:
      return "EXPERT";
    default:
      return "NIGHTMARE";
  }
}

// Each call pays again; the once-only rule is kept by Leave.
void CreditsScreen::BookRewards(SaveData& saveData, int score) {
  GameSettings& settings = saveData.settings;
  PersitentData& run = saveData.GetData();
  if (settings.mode == "standard") {
    std::vector<std::string>& victories = VictoriesOf(settings, run.difficulty.level);
    // At most the first three crew members count, and a smaller crew counts in full.
    const size_t heroes = std::min<size_t>(3, run.crew.size());
    for (size_t i = 0; i < heroes; ++i) {
      CrewDataPtr data = FindCrew(run.crew[i].crewName);
      if (!data) {
        engine::Log::Warning("Credits: no hero named ", run.crew[i].crewName);
        // An unknown hero is skipped, but the others are still recorded and the coins still paid.
        continue;
      }
      const std::string name = CrewData::ClassName(data->GetClassType());
      SaveJson::AddOnce(victories, name, "classes won with");
    }
    SaveJson::AddCount(settings.coins, kVictoryCoins);
    return;
  }
  HiScore& best = settings.highScore;
  // The streak must be computed before the day is overwritten. With best.day 41, a streak of 3 and
  // seed 42 it becomes 4; had the day been stored first, both days would match and it would stay
  // 3.
  best.streak = GetNextStreak(best, run.seed);
  best.day = run.seed;
  best.score = score;
}

// With a last day of 10 and a streak of 4, day 11 gives 5, day 10 gives 4, and day 12 or an
// earlier day gives 1.
int CreditsScreen::GetNextStreak(const HiScore& best, int day) {
  if (day == best.day + 1) return best.streak + 1;
  // A second quest on the same day keeps the streak; a day missed starts it again.
  return day == best.day ? best.streak : 1;
}

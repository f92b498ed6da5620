/*
 * Runs the daily quest screen around a single number, the day counted from a fixed date. Start
 * computes that day, draws the heroes and the challenge from it, fills the labels and decides
 * which buttons work. NewGame repeats the draw before it creates and saves the run, while Continue
 * only picks up a saved quest whose seed equals the day. The random generator is shared state:
 * DrawDay seeds it with the day, and OnDestroy seeds it anew from the clock.
 */
#include "UI/QuestScreen.h"

#include <cstdint>

#include "CrewScreen/SelectedCrewBox.h"
#include "Data/SaveData.h"
#include "States/SceneExit.h"
#include "UI/Display.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "Utils/IListExtensions.h"
#include "Utils/SaveSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace {

// Days from 1 January 1970 to a date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
  // January and February count as months 10 and 11 of the previous year, so a leap day comes last
  // in its counted year.
  year -= month <= 2 ? 1 : 0;
  // Division truncates toward zero, so negative years are shifted first: year -1 gives era -1, not
  // 0.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // Example: 1 January 1970 becomes year 1969, so era 4, year 369, day 306; 4 * 146097 + 135080 -
  // 719468 = 0.
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace

QuestScreen::QuestScreen() {
  difficulty.level = 1;
  difficulty.healthMultiplier = 1;
}

int QuestScreen::GetDay(const engine::LocalDateTime& now) {
  const int64_t days = DaysFromCivil(now.year, now.month, now.day) - DaysFromCivil(2024, 10, 28);
  // Example: 29 October 2024, 01:00 is 1 day and 3600 s; 90000 / 86400 gives day 1.
  const int64_t seconds = days * 86400 + now.hour * 3600 + now.minute * 60 + now.second;
  // Integer division truncates toward zero: the last hours before the first day still count as 0.
  return static_cast<int>(seconds / 86400);
}

void QuestScreen::Start() {
  Display::OnClick(newGameButton, [this] { NewGame(); });
  Display::OnClick(continueButton, [this] { Continue(); });
  Display::OnClick(backButton, [this] { Back(); });
  Display::OnClick(openInfoButton, [this] { OpenInfo(); });
  Display::OnClick(closeInfoButton, [this] { CloseInfo(); });
  Display::Show(infoOverlay, false);

  // Read once from local time, so a screen left open past midnight keeps its day.
  day = GetDay(engine::Platform::Get().GetLocalTime());
  if (saveData) {
    const HiScore& hiScore = saveData->settings.highScore;
    // A score from another day shows as 0; the streak is shown whatever its day.
    const int score = hiScore.day == day ? hiScore.score : 0;
    Display::SetText(hiScoreText, CardUtils::Translate("HI_SCORE") + ": " + std::to_string(score) + "\n" +
                                      CardUtils::ReplaceAll(CardUtils::Translate("DAY_STREAK"), "#",
                                                            std::to_string(hiScore.streak)));
  }
  Display::SetText(dayText,
                   CardUtils::ReplaceAll(CardUtils::Translate("QUEST_DAY"), "#", std::to_string(day)));
  DrawDay();
  for (size_t i = 0; i < crewBoxes.size(); ++i)
    if (crewBoxes[i]) crewBoxes[i]->Init(i < crew.size() ? crew[i] : nullptr);
  Display::SetText(challengeText, CardUtils::TranslateTemplate("{" + challenge + "}"));
  Display::SetInteractable(continueButton, CanContinue());
  Display::SetInteractable(newGameButton, crew.size() == 3);
}

void QuestScreen::OnDestroy() {
  // Later play must not follow the day's sequence.
  engine::Random::Seed(static_cast<uint32_t>(engine::Platform::Get().GetTickCount()));
}

void QuestScreen::DrawDay() {
  engine::Random::Seed(static_cast<uint32_t>(day));
  GetCrew();
  // Shuffles a copy: shuffling the member would give the next DrawDay another starting order and
  // so another challenge.
  std::vector<std::string> order = challenges;
  IListExtensions::Shuffle(order);
  challenge = order.empty() ? "" : order.front();
}

// Draws from wherever the generator stands, so it must run right after the seeding in DrawDay.
// Classes that are null or have no usable portrait are passed over, and fewer than three heroes
// may result.
void QuestScreen::GetCrew() {
  crew.clear();
  if (!CollectionManager::instance) return;
  std::vector<ClassDataPtr> classes = CollectionManager::instance->GetLibrary().LoadClasses("Data/Crew");
  IListExtensions::Shuffle(classes);
  for (size_t i = 0; i < classes.size() && crew.size() < 3; ++i) {
    if (!classes[i]) continue;
    std::vector<CrewDataPtr> portraits = classes[i]->GetAllCrew();
    IListExtensions::Shuffle(portraits);
    if (!portraits.empty() && portraits.front()) crew.push_back(portraits.front());
  }
}

bool QuestScreen::CanContinue() const {
  // A quest with seed 4 cannot be continued on day 5.
  return saveData && saveData->questData.zone >= 0 && saveData->questData.seed == day;
}

bool QuestScreen::NewGame() {
  if (!saveData) return false;
  // The day's draws again, so the run's own draws follow them on the same sequence whatever
  // the screen drew in between (button sounds vary their pitch at random).
  DrawDay();
  std::optional<DifficultySettings> rules = DifficultySettings::Quest(challenge);
  if (crew.size() != 3 || !rules) {
    engine::Log::Warning("The day's quest cannot start: ", crew.size(), " heroes, challenge ", challenge);
    return false;
  }
  difficulty = *rules;
  // The challenge is set after the run is created and before the save, so the file includes it.
  if (!saveData->NewGame(crew, difficulty, "quest", day)) return false;
  saveData->GetData().challenge = challenge;
  SaveSystem().SaveGame(*saveData);
  // Keeps a second click from starting the quest again while the scene is leaving.
  Display::SetInteractable(newGameButton, false);
  SceneExit::Exit(GetWorld(), "NewsScene");
  return true;
}

void QuestScreen::Continue() {
  if (!saveData || !CanContinue()) return;
  saveData->settings.mode = "quest";
  // Saved shop cards mean the run resumes in the shop.
  SceneExit::Exit(GetWorld(), saveData->questData.shopCards.empty() ? "NewsScene" : "ShopScene");
}

void QuestScreen::Back() {
  SceneExit::Exit(GetWorld(), "StartScene");
}

void QuestScreen::OpenInfo() {
  Display::Show(infoOverlay, true);
}

void QuestScreen::CloseInfo() {
  Display::Show(infoOverlay, false);
}

#pragma once

#include <array>
#include <string>
#include <vector>

#include "Data/CrewData.h"
#include "Data/DifficultySettings.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/platform/Platform.h"

class SaveData;
class SelectedCrewBox;

// The daily quest: one run per calendar day. The day number seeds the random generator, which
// fixes the day's three heroes and its one challenge, so every player meets the same quest on the
// same day. The screen shows the day's score and the streak, and starts or continues the quest.
class QuestScreen : public engine::Behaviour {
 public:
  SaveData* saveData = nullptr;
  std::array<engine::Ref<SelectedCrewBox>, 3> crewBoxes;
  engine::Ref<engine::Node> newGameButton;
  engine::Ref<engine::Node> continueButton;
  engine::Ref<engine::Node> backButton;
  engine::Ref<engine::Node> hiScoreText;
  engine::Ref<engine::Node> challengeText;
  engine::Ref<engine::Node> dayText;
  engine::Ref<engine::Node> infoOverlay;
  engine::Ref<engine::Node> openInfoButton;
  engine::Ref<engine::Node> closeInfoButton;
  int day = 0;
  std::vector<CrewDataPtr> crew;
  std::string challenge;
  // The order matters: the day's shuffle of this list picks the challenge.
  std::vector<std::string> challenges = {
      "NO_CLASS_RESTRICTION", "NO_LOOT_CARDS",        "PERMA_DEATH",        "NO_CARD_REMOVAL",
      "NO_BOSS_IMPLANTS",     "DRAW_CARD_RANDOM",     "NO_COLOR_CARDS:RED", "NO_COLOR_CARDS:BLUE",
      "NO_COLOR_CARDS:GREEN", "NO_COLOR_CARDS:YELLOW"};
  DifficultySettings difficulty;

  QuestScreen();

  void Start() override;
  void OnDestroy() override;

  // Whole days from 28 October 2024, 00:00 (day 0) to `now`, truncated toward zero.
  static int GetDay(const engine::LocalDateTime& now);
  // Seeds the generator with the day and draws the day's crew, then its challenge.
  void DrawDay();
  void GetCrew();
  // Starts the day's quest in place of any earlier one, saves it and leaves for the news.
  bool NewGame();
  void Continue();
  void Back();
  // The saved quest is in progress and is today's.
  bool CanContinue() const;
  void OpenInfo();
  void CloseInfo();
};

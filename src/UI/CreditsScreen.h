#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class CreditsBox;
class HiScore;
class PersitentData;
class SaveData;
class StatBox;

// The end of a won run: a page scrolls past with the bosses beaten, three crew highlights and each
// member's statistics, then the rank panel shows the score, its letter and the difficulty. Leaving
// books the run's lasting rewards (victory crowns and coins, or the quest's score and streak),
// ends the run, saves and returns to the title.
class CreditsScreen : public engine::Behaviour {
 public:
  static constexpr double kScrollDelay = 3;
  static constexpr double kScrollSeconds = 45;
  static constexpr float kScrollHeight = 1200;
  static constexpr double kSkipDelay = 8;
  static constexpr int kVictoryCoins = 2;
  // Rank letters from best to worst, and the least score of each but the last.
  static constexpr std::array<const char*, 7> rankLetters = {"S", "A", "B", "C", "D", "E", "F"};
  static constexpr std::array<int, 6> rankScores = {1200, 1000, 800, 600, 400, 200};

  SaveData* saveData = nullptr;
  engine::Ref<engine::Node> container;
  engine::Ref<engine::Node> content;
  engine::Ref<engine::Node> scrollingSection;
  std::array<engine::Ref<CreditsBox>, 4> bossBoxes;
  std::array<engine::Ref<CreditsBox>, 3> highlightBoxes;
  std::array<engine::Ref<StatBox>, 4> statBoxes;
  engine::Ref<engine::Node> skipButton;
  engine::Ref<engine::Node> endGameButton;
  engine::Ref<engine::Node> rankBox;
  engine::Ref<engine::Node> rankImage;
  // The sprites of the letters S, A, B, C, D, E and F, in that order.
  std::array<std::string, 7> ranks;
  engine::Ref<engine::Node> scoreText;
  engine::Ref<engine::Node> difficultyText;
  // The reward shown under the rank: the difficulty's crown and the coins, or the quest's streak.
  engine::Ref<engine::Node> crownImage;
  engine::Ref<engine::Node> rewardText;
  // The crown sprites of NORMAL, HARD, EXPERT and NIGHTMARE.
  std::array<std::string, 4> crowns;
  int score = 0;

  void Start() override;

  void ShowRankBox();
  void Leave();
  void RenderBosses();
  void RenderHighlights();
  void RenderStatBoxes();
  bool IsRankShown() const;

  // All the crew's damage times 100 over the run's turns, in 32-bit arithmetic; 0 without turns.
  static int ComputeScore(const PersitentData& run);
  // 0 for S to 6 for F.
  static int GetRankIndex(int score);
  // "NORMAL", "HARD", "EXPERT", and "NIGHTMARE" for any other level.
  static const char* GetDifficultyKey(int level);
  // The lasting part of a won run, in the current mode: crowns and coins, or the quest's hi-score.
  static void BookRewards(SaveData& saveData, int score);
  // The day streak after finishing the quest of `day`.
  static int GetNextStreak(const HiScore& best, int day);

 private:
  engine::Routine Scroll();
  engine::Routine RevealSkip();
  bool leaving_ = false;
};

#pragma once

#include <array>
#include <string>
#include <vector>

#include "Data/RunRecord.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

// The summary of one finished run: how far it went, its totals, the crew with their implants, the
// deck and the seed, with "play again" (same seed, crew and difficulty) and the way back. It shows
// the run that has just ended, or the one picked in the history.
class RunSummaryScreen : public engine::Component {
 public:
  engine::Ref<engine::Node> titleText;
  engine::Ref<engine::Node> subText;
  engine::Ref<engine::Node> statsText;
  engine::Ref<engine::Node> seedText;
  engine::Ref<engine::Node> deckText;
  std::array<engine::Ref<engine::Node>, 4> crewPortraits;
  std::array<engine::Ref<engine::Node>, 4> crewTexts;
  engine::Ref<engine::Node> playAgainButton;
  engine::Ref<engine::Node> doneButton;

  RunRecord run;
  bool hasRun = false;
  bool fromHistory = false;

  void Start() override;
  void Show(const RunRecord& shown);
  // Everything the screen shows, for the screen reader.
  std::string GetSpokenText() const;
  // Sets the crew screen up with this run's seed, heroes and difficulty.
  void PlayAgain();
  // Back to the history when the run was picked there, else to the start screen.
  void Leave();

  static std::string StatsText(const RunRecord& run);
  static std::string SeedText(const RunRecord& run);
  // The saved card names grouped in deck order: "Knife x2, Spark+, ...".
  static std::string DeckText(const std::vector<std::string>& deck);
  static std::string CrewText(const CrewMember& member);
  static const char* DifficultyKey(int level);

 private:
  bool leaving_ = false;
};

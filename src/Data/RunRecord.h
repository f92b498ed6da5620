#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Data/CrewMember.h"

class PersitentData;
namespace engine {
struct LocalDateTime;
}

// One finished run as the history keeps it: how far it went, what it did, what it ended with and
// the seed that replays it. Copied from the run record when the run ends, so it outlives the next
// run that reuses that record.
class RunRecord {
 public:
  std::string date;  // local time the run ended, "2026-12-25 21:30"
  bool won = false;
  std::string mode = "standard";
  int difficulty = 0;  // the difficulty level, 0 (NORMAL) to 3 (NIGHTMARE)
  int sector = 0;      // the sector reached, from 0
  int battle = 0;      // the battle reached in it, 0 to 3 (the boss)
  int sectors = 3;     // how many sectors the run had
  int turns = 0;
  int damageDealt = 0;
  int damageTaken = 0;
  int kills = 0;
  int cardsPlayed = 0;
  int score = 0;  // a won run's credits score; 0 for a lost one
  int seed = 0;
  bool seeded = false;  // started from a typed or replayed seed
  std::vector<std::string> deck;
  std::vector<CrewMember> crew;  // heroes in the order chosen, then the droid

  // The run as it stands when it ends (before it is reset): totals summed over the crew. A quest
  // run's seed is its day.
  static RunRecord FromRun(const PersitentData& run, const std::string& mode, bool won,
                           const engine::LocalDateTime& when);

  nlohmann::ordered_json ToJson() const;
  bool FromJson(const nlohmann::ordered_json& json, const std::string& path, std::string& error);

  bool operator==(const RunRecord&) const = default;
};

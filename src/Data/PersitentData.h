#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Data/CrewMember.h"
#include "Data/DifficultySettings.h"
#include "Data/Values.h"

// One run. A fresh record, with `zone` -1, stands for no run at all.
class PersitentData {
 public:
  DifficultySettings difficulty;
  int version = 1;
  int seed = 0;
  int bgIndex = 1;
  int credits = 0;
  std::vector<std::string> deck;
  std::vector<std::string> vouchers;
  std::vector<CrewMember> crew;
  std::vector<std::string> implants;
  std::vector<std::string> themes;
  std::vector<std::string> shopCards;
  std::vector<std::string> shopVouchers;
  std::vector<std::string> challenges;
  int totalCards = 0;
  int totalTurns = 0;
  int battle = 0;
  int zone = -1;
  std::vector<std::string> zones;
  std::string challenge;
  // The seed the run's generator started from (a standard run; a quest run's is its day in `seed`),
  // and whether the player typed it or replayed it rather than letting the game draw it. Older
  // saves lack both and read as an unseeded run of seed 0.
  int runSeed = 0;
  bool seeded = false;

  // Three heroes and the droid.
  static constexpr std::size_t crewSize = Values::totalStartCrew + 1;

  // 3, or 4 with the extra boss.
  int GetSectorCount() const { return 3 + std::clamp(difficulty.extraBoss, 0, 1); }

  nlohmann::ordered_json ToJson() const;
  // Refuses, besides wrong types and numbers outside what a run holds, a run in progress that the
  // game could not play: a position outside its layout, a layout or theme list that does not fit
  // its sectors, a crew of another size.
  bool FromJson(const nlohmann::ordered_json& json, const std::string& path, std::string& error);
  bool Check(const std::string& path, std::string& error) const;

  bool operator==(const PersitentData&) const = default;
};

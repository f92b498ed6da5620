#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Data/CrewMember.h"
#include "Data/DifficultySettings.h"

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

  nlohmann::ordered_json ToJson() const;
  bool FromJson(const nlohmann::ordered_json& json, const std::string& path, std::string& error);

  bool operator==(const PersitentData&) const = default;
};

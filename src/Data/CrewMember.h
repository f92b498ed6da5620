#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Data/Values.h"

// One hero or droid of a run, with its health, level and run statistics.
class CrewMember {
 public:
  CrewMember() = default;
  explicit CrewMember(std::string name) : crewName(std::move(name)) {}

  std::string crewName;
  int maxHealth = Values::startingHealth;
  int health = Values::startingHealth;
  int level = 1;
  int xp = 0;
  int totalKills = 0;
  int damageDealt = 0;
  int damageTaken = 0;
  int totalDeaths = 0;
  int totalAttacks = 0;
  std::vector<std::string> implants;

  nlohmann::ordered_json ToJson() const;
  bool FromJson(const nlohmann::ordered_json& json, const std::string& path, std::string& error);
  // Health from 0 to the maximum.
  bool Check(const std::string& path, std::string& error) const;

  bool operator==(const CrewMember&) const = default;
};

#pragma once

#include <string>

#include <nlohmann/json.hpp>

// The result of the last finished quest run and the day streak.
class HiScore {
 public:
  int day = 0;
  int score = 0;
  int streak = 0;

  nlohmann::ordered_json ToJson() const;
  bool FromJson(const nlohmann::ordered_json& json, const std::string& path, std::string& error);

  bool operator==(const HiScore&) const = default;
};

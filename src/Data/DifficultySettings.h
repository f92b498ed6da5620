#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The rule set of one run. Flags hold 0 or 1 and are saved as numbers.
class DifficultySettings {
 public:
  int level = 0;
  int healthMultiplier = 0;
  int damageMultiplier = 0;
  int upgradesOn = 0;
  int expensesOn = 0;
  int extraBoss = 0;
  int disableLoot = 0;
  int noRevives = 0;
  int noShopRestrictions = 0;
  int noCardRemoval = 0;
  int noBossImplants = 0;
  int disableColor = 0;
  int drawCardIsRandom = 0;

  // The standard-mode presets by level (0 NORMAL to 3 NIGHTMARE) or by key; none for anything else.
  static std::optional<DifficultySettings> Preset(int level);
  static std::optional<DifficultySettings> Preset(std::string_view key);
  // The quest preset with its one challenge; none for an unknown challenge key.
  static std::optional<DifficultySettings> Quest(std::string_view challenge);
  // "NORMAL", "HARD", "EXPERT" or "NIGHTMARE"; empty for any other level.
  static std::string LevelKey(int level);
  static const char* const challengeKeys[10];

  nlohmann::ordered_json ToJson() const;
  bool FromJson(const nlohmann::ordered_json& json, const std::string& path, std::string& error);

  bool operator==(const DifficultySettings&) const = default;
};

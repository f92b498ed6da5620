/*
 * Builds the rule set of a run from a level, a level key or a quest challenge, and converts it to
 * and from JSON. Both kinds of preset start from an object whose fields are all 0 and raise only
 * what differs. The level keys are tied to level numbers by their place in one table, which the
 * lookups in both directions share.
 */
#include "Data/DifficultySettings.h"

#include "Data/SaveJson.h"

namespace {
// The index is the level, so the order matters. Preset by key and LevelKey both count on four
// entries.
constexpr const char* kLevelKeys[] = {"NORMAL", "HARD", "EXPERT", "NIGHTMARE"};
}

// Each string has to match a comparison in Quest exactly, or Quest returns nothing for it.
const char* const DifficultySettings::challengeKeys[10] = {
    "NO_CLASS_RESTRICTION", "NO_LOOT_CARDS",        "PERMA_DEATH",        "NO_CARD_REMOVAL",
    "NO_BOSS_IMPLANTS",     "DRAW_CARD_RANDOM",     "NO_COLOR_CARDS:RED", "NO_COLOR_CARDS:GREEN",
    "NO_COLOR_CARDS:BLUE",  "NO_COLOR_CARDS:YELLOW"};

std::optional<DifficultySettings> DifficultySettings::Preset(int level) {
  DifficultySettings d;
  d.level = level;
  switch (level) {
    // Level 0 is the default object: no multiplier raised and no flag set.
    case 0:
      break;
    case 1:
      d.healthMultiplier = 1, d.damageMultiplier = 1;
      break;
    case 2:
      d.healthMultiplier = 1, d.damageMultiplier = 1, d.upgradesOn = 1, d.extraBoss = 1;
      break;
    // Cases don't build on each other, so each lists its full set. Level 3 repeats the two flags
    // of level 2, raises both multipliers from 1 to 2 and adds expensesOn.
    case 3:
      d.healthMultiplier = 2, d.damageMultiplier = 2, d.upgradesOn = 1, d.extraBoss = 1, d.expensesOn = 1;
      break;
    default:
      return std::nullopt;
  }
  return d;
}

// The match is exact, including case: "EXPERT" is found at index 2 and gives Preset(2), while
// "expert" gives none.
std::optional<DifficultySettings> DifficultySettings::Preset(std::string_view key) {
  for (int level = 0; level < 4; ++level)
    if (key == kLevelKeys[level]) return Preset(level);
  return std::nullopt;
}

std::string DifficultySettings::LevelKey(int level) {
  // The test keeps values such as -1 and 4 from indexing outside the table.
  return level >= 0 && level < 4 ? kLevelKeys[level] : "";
}

std::optional<DifficultySettings> DifficultySettings::Quest(std::string_view challenge) {
  DifficultySettings d;
  // The base is close to preset 1 but not equal to it, since damageMultiplier stays 0 here.
  d.level = 1;
  d.healthMultiplier = 1;
  // Each challenge changes one field. The four colour challenges share disableColor, numbered 1 to
  // 4 in the order red, green, blue, yellow, which leaves 0 for the other challenges.
  if (challenge == "NO_CLASS_RESTRICTION")
    d.noShopRestrictions = 1;
  else if (challenge == "NO_LOOT_CARDS")
    d.disableLoot = 1;
  else if (challenge == "PERMA_DEATH")
    d.noRevives = 1;
  else if (challenge == "NO_CARD_REMOVAL")
    d.noCardRemoval = 1;
  else if (challenge == "NO_BOSS_IMPLANTS")
    d.noBossImplants = 1;
  else if (challenge == "DRAW_CARD_RANDOM")
    d.drawCardIsRandom = 1;
  else if (challenge == "NO_COLOR_CARDS:RED")
    d.disableColor = 1;
  else if (challenge == "NO_COLOR_CARDS:GREEN")
    d.disableColor = 2;
  else if (challenge == "NO_COLOR_CARDS:BLUE")
    d.disableColor = 3;
  else if (challenge == "NO_COLOR_CARDS:YELLOW")
    d.disableColor = 4;
  else
    return std::nullopt;
  return d;
}

nlohmann::ordered_json DifficultySettings::ToJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["level"] = level;
  json["healthMultiplier"] = healthMultiplier;
  json["damageMultiplier"] = damageMultiplier;
  json["upgradesOn"] = upgradesOn;
  json["expensesOn"] = expensesOn;
  json["extraBoss"] = extraBoss;
  json["disableLoot"] = disableLoot;
  json["noRevives"] = noRevives;
  json["noShopRestrictions"] = noShopRestrictions;
  json["noCardRemoval"] = noCardRemoval;
  json["noBossImplants"] = noBossImplants;
  json["disableColor"] = disableColor;
  json["drawCardIsRandom"] = drawCardIsRandom;
  return json;
}

// Each field indexes a table or is a flag; anything else is no rule set the game has.
bool DifficultySettings::FromJson(const nlohmann::ordered_json& json, const std::string& path,
                                  std::string& error) {
  // The first field that fails ends the chain, and the fields before it may already be changed.
  // The upper limit of disableColor, 4, is the highest number Quest assigns.
  return SaveJson::Read(json, "level", level, path, error, 0, 3) &&
         SaveJson::Read(json, "healthMultiplier", healthMultiplier, path, error, 0, 3) &&
         SaveJson::Read(json, "damageMultiplier", damageMultiplier, path, error, 0, 3) &&
         SaveJson::Read(json, "upgradesOn", upgradesOn, path, error, 0, 1) &&
         SaveJson::Read(json, "expensesOn", expensesOn, path, error, 0, 1) &&
         SaveJson::Read(json, "extraBoss", extraBoss, path, error, 0, 1) &&
         SaveJson::Read(json, "disableLoot", disableLoot, path, error, 0, 1) &&
         SaveJson::Read(json, "noRevives", noRevives, path, error, 0, 1) &&
         SaveJson::Read(json, "noShopRestrictions", noShopRestrictions, path, error, 0, 1) &&
         SaveJson::Read(json, "noCardRemoval", noCardRemoval, path, error, 0, 1) &&
         SaveJson::Read(json, "noBossImplants", noBossImplants, path, error, 0, 1) &&
         SaveJson::Read(json, "disableColor", disableColor, path, error, 0, 4) &&
         SaveJson::Read(json, "drawCardIsRandom", drawCardIsRandom, path, error, 0, 1);
}

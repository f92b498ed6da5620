/*
 * Turns a crew member into JSON and back for saving. ToJson writes the fields under fixed keys,
 * and FromJson reads the same keys straight into the object, then ends with Check, which tests the
 * one rule that spans two fields. A key added or renamed in one method needs the same change in
 * the other.
 */
#include "Data/CrewMember.h"

#include "Data/SaveJson.h"

nlohmann::ordered_json CrewMember::ToJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["crewName"] = crewName;
  json["maxHealth"] = maxHealth;
  json["health"] = health;
  json["level"] = level;
  json["xp"] = xp;
  json["totalKills"] = totalKills;
  json["damageDealt"] = damageDealt;
  json["damageTaken"] = damageTaken;
  json["totalDeaths"] = totalDeaths;
  json["totalAttacks"] = totalAttacks;
  json["implants"] = implants;
  return json;
}

// Reading stops at the first field that fails, so a false result can leave the object partly
// filled. Level may go no higher than the number of entries in Values::levelThresholds. Health
// gets no limits here because its upper one is maxHealth, which Check compares once both are read.
bool CrewMember::FromJson(const nlohmann::ordered_json& json, const std::string& path, std::string& error) {
  return SaveJson::Read(json, "crewName", crewName, path, error) &&
         SaveJson::Read(json, "maxHealth", maxHealth, path, error, 1, SaveJson::maxCount) &&
         SaveJson::Read(json, "health", health, path, error) &&
         SaveJson::Read(json, "level", level, path, error, 1,
                        static_cast<int>(Values::levelThresholds.size())) &&
         SaveJson::Read(json, "xp", xp, path, error, 0, SaveJson::maxCount) &&
         SaveJson::Read(json, "totalKills", totalKills, path, error, 0, SaveJson::maxCount) &&
         SaveJson::Read(json, "damageDealt", damageDealt, path, error, 0, SaveJson::maxCount) &&
         SaveJson::Read(json, "damageTaken", damageTaken, path, error, 0, SaveJson::maxCount) &&
         SaveJson::Read(json, "totalDeaths", totalDeaths, path, error, 0, SaveJson::maxCount) &&
         SaveJson::Read(json, "totalAttacks", totalAttacks, path, error, 0, SaveJson::maxCount) &&
         SaveJson::Read(json, "implants", implants, path, error) && Check(path, error);
}

bool CrewMember::Check(const std::string& path, std::string& error) const {
  // With maxHealth 10, health 0 and 10 pass and 11 fails.
  if (health < 0 || health > maxHealth)
    return SaveJson::Fail(path, "health", "outside 0 to maxHealth", error);
  return true;
}

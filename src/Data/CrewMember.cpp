/*
 * Converts a crew member to and from the JSON object that holds it in a save. Writing and reading
 * use the same eleven keys, so a field added to one must be added to the other.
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

// The && chain stops at the first read that returns false, and the later fields then keep their
// old values. A caller that gets false should therefore not use the member as fully loaded.
bool CrewMember::FromJson(const nlohmann::ordered_json& json, const std::string& path, std::string& error) {
  return SaveJson::Read(json, "crewName", crewName, path, error) &&
         SaveJson::Read(json, "maxHealth", maxHealth, path, error) &&
         SaveJson::Read(json, "health", health, path, error) &&
         SaveJson::Read(json, "level", level, path, error) && SaveJson::Read(json, "xp", xp, path, error) &&
         SaveJson::Read(json, "totalKills", totalKills, path, error) &&
         SaveJson::Read(json, "damageDealt", damageDealt, path, error) &&
         SaveJson::Read(json, "damageTaken", damageTaken, path, error) &&
         SaveJson::Read(json, "totalDeaths", totalDeaths, path, error) &&
         SaveJson::Read(json, "totalAttacks", totalAttacks, path, error) &&
         SaveJson::Read(json, "implants", implants, path, error);
}

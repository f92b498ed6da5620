#include "Data/PersitentData.h"

#include "Data/SaveJson.h"

nlohmann::ordered_json PersitentData::ToJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["difficulty"] = difficulty.ToJson();
  json["version"] = version;
  json["seed"] = seed;
  json["bgIndex"] = bgIndex;
  json["credits"] = credits;
  json["deck"] = deck;
  json["vouchers"] = vouchers;
  nlohmann::ordered_json crewJson = nlohmann::ordered_json::array();
  for (const auto& member : crew) crewJson.push_back(member.ToJson());
  json["crew"] = std::move(crewJson);
  json["implants"] = implants;
  json["themes"] = themes;
  json["shopCards"] = shopCards;
  json["shopVouchers"] = shopVouchers;
  json["challenges"] = challenges;
  json["totalCards"] = totalCards;
  json["totalTurns"] = totalTurns;
  json["battle"] = battle;
  json["zone"] = zone;
  json["zones"] = zones;
  json["challenge"] = challenge;
  json["runSeed"] = runSeed;
  json["seeded"] = seeded;
  return json;
}

bool PersitentData::FromJson(const nlohmann::ordered_json& json, const std::string& path,
                             std::string& error) {
  return SaveJson::ReadRecord(json, "difficulty", difficulty, path, error) &&
         SaveJson::Read(json, "version", version, path, error) &&
         SaveJson::Read(json, "seed", seed, path, error) &&
         SaveJson::Read(json, "bgIndex", bgIndex, path, error) &&
         SaveJson::Read(json, "credits", credits, path, error) &&
         SaveJson::Read(json, "deck", deck, path, error) &&
         SaveJson::Read(json, "vouchers", vouchers, path, error) &&
         SaveJson::ReadList(json, "crew", crew, path, error) &&
         SaveJson::Read(json, "implants", implants, path, error) &&
         SaveJson::Read(json, "themes", themes, path, error) &&
         SaveJson::Read(json, "shopCards", shopCards, path, error) &&
         SaveJson::Read(json, "shopVouchers", shopVouchers, path, error) &&
         SaveJson::Read(json, "challenges", challenges, path, error) &&
         SaveJson::Read(json, "totalCards", totalCards, path, error) &&
         SaveJson::Read(json, "totalTurns", totalTurns, path, error) &&
         SaveJson::Read(json, "battle", battle, path, error) &&
         SaveJson::Read(json, "zone", zone, path, error) &&
         SaveJson::Read(json, "zones", zones, path, error) &&
         SaveJson::Read(json, "challenge", challenge, path, error) &&
         SaveJson::Read(json, "runSeed", runSeed, path, error) &&
         SaveJson::Read(json, "seeded", seeded, path, error);
}

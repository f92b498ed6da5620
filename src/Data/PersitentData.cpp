/*
 * Saves and restores the state of a run as JSON. ToJson writes the fields, with the difficulty and
 * crew members converting themselves. FromJson reads them back into the object, applies limits
 * that are known beforehand, and then calls Check for the rules that tie fields together, such as
 * list sizes that follow from the sector count.
 */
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
  // Created as an array so that an empty crew is written as [] and not as null.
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
  // Check has to come last because it compares fields read at different points of the chain. Zone,
  // battle, zones and themes get no limits here, since theirs depend on whether a run is in
  // progress or on its sector count. A failure anywhere can leave the object partly filled.
  return SaveJson::ReadRecord(json, "difficulty", difficulty, path, error) &&
         SaveJson::Read(json, "version", version, path, error) &&
         SaveJson::Read(json, "seed", seed, path, error, 0, SaveJson::maxCount) &&
         SaveJson::Read(json, "bgIndex", bgIndex, path, error, 0, 7) &&
         SaveJson::Read(json, "credits", credits, path, error, 0, SaveJson::maxCount) &&
         SaveJson::Read(json, "deck", deck, path, error, SaveJson::maxDeck) &&
         SaveJson::Read(json, "vouchers", vouchers, path, error) &&
         SaveJson::ReadList(json, "crew", crew, path, error, crewSize) &&
         SaveJson::Read(json, "implants", implants, path, error) &&
         SaveJson::Read(json, "themes", themes, path, error) &&
         SaveJson::Read(json, "shopCards", shopCards, path, error, SaveJson::maxShopStock) &&
         SaveJson::Read(json, "shopVouchers", shopVouchers, path, error, SaveJson::maxShopStock) &&
         SaveJson::Read(json, "challenges", challenges, path, error) &&
         SaveJson::Read(json, "totalCards", totalCards, path, error, 0, SaveJson::maxCount) &&
         SaveJson::Read(json, "totalTurns", totalTurns, path, error, 0, SaveJson::maxCount) &&
         SaveJson::Read(json, "battle", battle, path, error) &&
         SaveJson::Read(json, "zone", zone, path, error) &&
         SaveJson::Read(json, "zones", zones, path, error) &&
         SaveJson::Read(json, "challenge", challenge, path, error) &&
         SaveJson::Read(json, "runSeed", runSeed, path, error) &&
         SaveJson::Read(json, "seeded", seeded, path, error) && Check(path, error);
}

bool PersitentData::Check(const std::string& path, std::string& error) const {
  const auto fail = [&](const std::string& key, const std::string& message) {
    return SaveJson::Fail(path, key, message, error);
  };
  // A zone of -1 means no run is in progress, so it is the lowest value allowed.
  if (zone < -1) return fail("zone", "below -1");
  // Without a run in progress nothing reads what a lost or finished run left behind.
  if (zone == -1) return true;
  const int sectors = GetSectorCount();
  // Zones count from 0: with 3 sectors, 2 is the last valid one.
  if (zone >= sectors) return fail("zone", "beyond the run's " + std::to_string(sectors) + " sectors");
  if (battle < 0 || battle > 3) return fail("battle", "outside 0 to 3");
  // Both zones and themes hold four entries per sector, so 3 sectors need 12 of each.
  const std::size_t entries = static_cast<std::size_t>(4 * sectors);
  if (zones.size() != entries) return fail("zones", "expected " + std::to_string(entries) + " entries");
  for (std::size_t i = 0; i < zones.size(); ++i) {
    // A wave name and three upgrade slots, none of them empty.
    const std::string& entry = zones[i];
    std::size_t fields = 0, start = 0;
    bool empty = false;
    // The loop runs one step past the last character so that the end of the text closes the final
    // field as a '|' would. A field is empty when it closes where it started: "A|x||y" has four
    // fields, but the third closes at its own start, 4, and the entry is refused.
    for (std::size_t at = 0; at <= entry.size(); ++at) {
      if (at < entry.size() && entry[at] != '|') continue;
      empty = empty || at == start;
      ++fields, start = at + 1;
    }
    // An empty entry fails too, as it counts as one empty field.
    if (fields != 4 || empty)
      return fail("zones[" + std::to_string(i) + "]", "not a wave name and three upgrade slots");
  }
  if (themes.size() != entries) return fail("themes", "expected " + std::to_string(entries) + " entries");
  // A run in progress needs exactly crewSize members, neither fewer nor more.
  if (crew.size() != crewSize) return fail("crew", "expected " + std::to_string(crewSize) + " members");
  return true;
}

/*
 * Copies a run that has just ended into a history entry, and turns such entries into JSON and
 * back. The copy is made by value, with the crew's damage and kills added up into totals, so the
 * entry no longer depends on the run record. Writing and reading use the same keys, and reading
 * goes through SaveJson, which reports the first bad field by its path.
 */
#include "Data/RunRecord.h"

#include <cstdio>

#include "Data/PersitentData.h"
#include "Data/SaveJson.h"
#include "engine/platform/Platform.h"

// Call this before SaveData::Reset, which sets `zone` to -1 and would make the sector come out as
// 0. The score is not filled in here and keeps its default of 0.
RunRecord RunRecord::FromRun(const PersitentData& run, const std::string& mode, bool won,
                             const engine::LocalDateTime& when) {
  RunRecord record;
  // A date with a four-digit year takes 16 characters and the terminator; snprintf would cut a
  // longer one short rather than write past the buffer.
  char date[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d %02d:%02d", when.year, when.month, when.day, when.hour,
                when.minute);
  record.date = date;
  record.won = won;
  record.mode = mode;
  record.difficulty = run.difficulty.level;
  record.sectors = 3 + run.difficulty.extraBoss;
  // A won run has passed its last boss; the record still names the sector and battle it ended in.
  record.sector = std::max(0, run.zone);
  record.battle = run.battle;
  record.turns = run.totalTurns;
  record.cardsPlayed = run.totalCards;
  for (const CrewMember& member : run.crew) {
    record.damageDealt += member.damageDealt;
    record.damageTaken += member.damageTaken;
    record.kills += member.totalKills;
  }
  // A standard run is created with `seed` 0 and keeps its generator seed in `runSeed`, so the mode
  // decides which of the two can replay it.
  record.seed = mode == "standard" ? run.runSeed : run.seed;
  record.seeded = mode == "standard" && run.seeded;
  record.deck = run.deck;
  record.crew = run.crew;
  return record;
}

nlohmann::ordered_json RunRecord::ToJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["date"] = date;
  json["won"] = won;
  json["mode"] = mode;
  json["difficulty"] = difficulty;
  json["sector"] = sector;
  json["battle"] = battle;
  json["sectors"] = sectors;
  json["turns"] = turns;
  json["damageDealt"] = damageDealt;
  json["damageTaken"] = damageTaken;
  json["kills"] = kills;
  json["cardsPlayed"] = cardsPlayed;
  json["score"] = score;
  json["seed"] = seed;
  json["seeded"] = seeded;
  json["deck"] = deck;
  // An array from the start, so that an empty crew is written as [] and not as null, which
  // ReadList would refuse.
  nlohmann::ordered_json crewJson = nlohmann::ordered_json::array();
  for (const auto& member : crew) crewJson.push_back(member.ToJson());
  json["crew"] = std::move(crewJson);
  return json;
}

// The chain stops at the first failure with the fields before it already overwritten, so a record
// that returned false should be discarded. Absent keys keep their defaults and do not stop it.
bool RunRecord::FromJson(const nlohmann::ordered_json& json, const std::string& path, std::string& error) {
  return SaveJson::Read(json, "date", date, path, error) && SaveJson::Read(json, "won", won, path, error) &&
         SaveJson::Read(json, "mode", mode, path, error) &&
         SaveJson::Read(json, "difficulty", difficulty, path, error) &&
         SaveJson::Read(json, "sector", sector, path, error) &&
         SaveJson::Read(json, "battle", battle, path, error) &&
         SaveJson::Read(json, "sectors", sectors, path, error) &&
         SaveJson::Read(json, "turns", turns, path, error) &&
         SaveJson::Read(json, "damageDealt", damageDealt, path, error) &&
         SaveJson::Read(json, "damageTaken", damageTaken, path, error) &&
         SaveJson::Read(json, "kills", kills, path, error) &&
         SaveJson::Read(json, "cardsPlayed", cardsPlayed, path, error) &&
         SaveJson::Read(json, "score", score, path, error) &&
         SaveJson::Read(json, "seed", seed, path, error) &&
         SaveJson::Read(json, "seeded", seeded, path, error) &&
         SaveJson::Read(json, "deck", deck, path, error, SaveJson::maxDeck) &&
         SaveJson::ReadList(json, "crew", crew, path, error, PersitentData::crewSize);
}

/*
 * Collects what a run was made of into four lists and turns them to and from JSON. Watch reads the
 * crew and waves from the live run, while Offered and Bought are told of each choice as it is
 * made. The lists only grow until Clear empties them.
 */
#include "bot/RunNotes.h"

#include "Data/CrewData.h"
#include "Data/PersitentData.h"
#include "Utils/CollectionManager.h"

namespace bot {

void RunNotes::Watch() {
  const PersitentData* run = run_ ? run_() : nullptr;
  if (!run || run->zone < 0) return;
  if (classes.empty() && CollectionManager::instance) {
    for (const CrewMember& member : run->crew) {
      CrewDataPtr crew = CollectionManager::instance->GetCrewData(member.crewName);
      if (crew && crew->GetRace() != CrewData::RACE::ANDROID)
        classes.push_back(CrewData::ClassTitleName(crew->GetClassType()));
    }
  }
  // Battles are fought in layout order, so the next one fought is the next entry.
  const size_t index = static_cast<size_t>(4 * run->zone + run->battle);
  // Catches up on every entry not yet noted, so repeated calls in one battle add nothing. Zone 1,
  // battle 2 gives index 6, and the list grows to seven waves. The name is the text before '|', or
  // the whole entry without one.
  while (waves.size() <= index && waves.size() < run->zones.size()) {
    const std::string& entry = run->zones[waves.size()];
    waves.push_back(entry.substr(0, entry.find('|')));
  }
}

void RunNotes::Offered(const std::vector<std::string>& names, size_t taken) {
  for (size_t i = 0; i < names.size(); ++i) {
    // Empty names are dropped from both lists, but still hold their position, so `taken` keeps
    // matching.
    if (names[i].empty()) continue;
    (i == taken ? picked : passed).push_back(names[i]);
  }
}

void RunNotes::Bought(const std::string& name) {
  if (!name.empty()) picked.push_back(name);
}

void RunNotes::Clear() {
  classes.clear();
  waves.clear();
  picked.clear();
  passed.clear();
}

nlohmann::ordered_json RunNotes::ToJson() const {
  return {{"classes", classes}, {"waves", waves}, {"picked", picked}, {"passed", passed}};
}

std::optional<RunNotes> RunNotes::FromJson(const nlohmann::json& json) {
  RunNotes notes;
  try {
    notes.classes = json.at("classes").get<std::vector<std::string>>();
    notes.waves = json.at("waves").get<std::vector<std::string>>();
    notes.picked = json.at("picked").get<std::vector<std::string>>();
    notes.passed = json.at("passed").get<std::vector<std::string>>();
  } catch (const nlohmann::json::exception&) {
    // A missing key or a wrong type rejects the whole record, never returning half-filled notes.
    return std::nullopt;
  }
  return notes;
}

}  // namespace bot

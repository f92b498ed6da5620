/*
 * Picks a class's portrait by the order of `allCrew`, not by the order of the saved names.
 */
#include "Data/ClassData.h"

#include <algorithm>

#include "Data/SaveData.h"

CrewDataPtr ClassData::GetPreSelectedCrew(const SaveData& saveData) const {
  const auto& chosen = saveData.settings.defaultPortraits;
  for (const auto& crew : allCrew) {
    if (crew && std::find(chosen.begin(), chosen.end(), crew->GetName()) != chosen.end()) return crew;
  }
  return defaultCrewData;
}

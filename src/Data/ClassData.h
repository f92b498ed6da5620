#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Cards/CardData.h"
#include "Data/CrewData.h"

class SaveData;

// One playable class: its portraits and the cards it brings into a new run.
class ClassData {
 public:
  const std::string& GetName() const { return name; }
  const CrewDataPtr& GetDefaultCrewData() const { return defaultCrewData; }
  const std::vector<CrewDataPtr>& GetAllCrew() const { return allCrew; }
  const std::vector<CardDataPtr>& GetStartingDeck() const { return startingDeck; }

  // The first portrait of `allCrew` that the player last chose for a class, else the default one.
  CrewDataPtr GetPreSelectedCrew(const SaveData& saveData) const;

  std::string name;
  CrewDataPtr defaultCrewData;
  std::vector<CrewDataPtr> allCrew;
  std::vector<CardDataPtr> startingDeck;
};

using ClassDataPtr = std::shared_ptr<const ClassData>;

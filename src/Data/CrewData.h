#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/content/JsonReader.h"

// One selectable hero: a portrait of a class. Droid companions are heroes of race ANDROID.
class CrewData {
 public:
  enum class RACE { HUMAN = 0, ANDROID = 1, PRIMAL = 2, CYBER_ELF = 3 };
  enum class CLASS_TYPE {
    NONE = 0,
    WARRIOR = 1,
    SHARPSHOOTER = 2,
    ASSASSIN = 3,
    GUARDIAN = 4,
    TACTICIAN = 5,
    PYROMANCER = 6,
    BERSERKER = 7,
    ALCHEMIST = 8,
    COMMANDER = 9,
    FORSAKER = 10,
    GAMBLER = 11,
    HACKER = 12,
    JUGGERNAUT = 13,
    JUNKER = 14,
    OUTCAST = 15
  };

  static const std::array<engine::EnumName<RACE>, 4> raceNames;
  static const std::array<engine::EnumName<CLASS_TYPE>, 16> classTypeNames;

  // The enum name of a class ("SHARPSHOOTER") and its title-case form ("Sharpshooter").
  static std::string ClassName(CLASS_TYPE classType);
  static std::string ClassTitleName(CLASS_TYPE classType);

  const std::string& GetName() const { return name; }
  const std::string& GetPortrait() const { return portrait; }
  RACE GetRace() const { return race; }
  CLASS_TYPE GetClassType() const { return classType; }

  std::string name;
  std::string portrait;
  RACE race = RACE::HUMAN;
  CLASS_TYPE classType = CLASS_TYPE::NONE;
};

using CrewDataPtr = std::shared_ptr<const CrewData>;

#include "Data/CrewData.h"

#include <array>

#include "Utils/IStringExtensions.h"

// The size 4 is declared in the header too, so a new race needs an enumerator, a row and both
// sizes changed.
const std::array<engine::EnumName<CrewData::RACE>, 4> CrewData::raceNames = {{
    {"HUMAN", RACE::HUMAN},
    {"ANDROID", RACE::ANDROID},
    {"PRIMAL", RACE::PRIMAL},
    {"CYBER_ELF", RACE::CYBER_ELF},
}};

const std::array<engine::EnumName<CrewData::CLASS_TYPE>, 16> CrewData::classTypeNames = {{
    {"NONE", CLASS_TYPE::NONE},
    {"WARRIOR", CLASS_TYPE::WARRIOR},
    {"SHARPSHOOTER", CLASS_TYPE::SHARPSHOOTER},
    {"ASSASSIN", CLASS_TYPE::ASSASSIN},
    {"GUARDIAN", CLASS_TYPE::GUARDIAN},
    {"TACTICIAN", CLASS_TYPE::TACTICIAN},
    {"PYROMANCER", CLASS_TYPE::PYROMANCER},
    {"BERSERKER", CLASS_TYPE::BERSERKER},
    {"ALCHEMIST", CLASS_TYPE::ALCHEMIST},
    {"COMMANDER", CLASS_TYPE::COMMANDER},
    {"FORSAKER", CLASS_TYPE::FORSAKER},
    {"GAMBLER", CLASS_TYPE::GAMBLER},
    {"HACKER", CLASS_TYPE::HACKER},
    {"JUGGERNAUT", CLASS_TYPE::JUGGERNAUT},
    {"JUNKER", CLASS_TYPE::JUNKER},
    {"OUTCAST", CLASS_TYPE::OUTCAST},
}};

std::string CrewData::ClassName(CLASS_TYPE classType) {
  return std::string(engine::EnumToName<CLASS_TYPE>(classTypeNames, classType));
}

std::string CrewData::ClassTitleName(CLASS_TYPE classType) {
  // Title-casing goes through the text library's word breaking, far too slow to repeat for every
  // class lookup of a run; the names never change, so each is made once. The title is a key the
  // class records are named by, so it is cased by English rules whatever the language (for these
  // ASCII names every language of the game cases alike).
  static const std::array<std::string, 16> titles = [] {
    std::array<std::string, 16> made;
    for (size_t i = 0; i < made.size(); ++i)
      made[i] = IStringExtensions::TitleCase(ClassName(static_cast<CLASS_TYPE>(i)), "en");
    return made;
  }();
  const auto index = static_cast<size_t>(classType);
  return index < titles.size() ? titles[index] : IStringExtensions::TitleCase(ClassName(classType), "en");
}

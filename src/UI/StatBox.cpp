/*
 * Fills a crew member's box with a portrait looked up by crew name and with translated statistics
 * taken from the member itself.
 */
#include "UI/StatBox.h"

#include "Data/CrewMember.h"
#include "UI/Display.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"

void StatBox::Init(const CrewMember& member) {
  CrewDataPtr data =
      CollectionManager::instance ? CollectionManager::instance->GetCrewData(member.crewName) : nullptr;
  // Without crew data the portrait gets an empty sprite name, while the name and statistics are
  // still shown.
  Display::SetSprite(portrait, data ? data->GetPortrait() : std::string());
  Display::SetText(nameText, CardUtils::Translate(member.crewName));
  Display::SetText(statText, StatLines(member));
}

std::string StatBox::StatLines(const CrewMember& member) {
  return CardUtils::Translate("TOTAL_KILLS") + ": " + std::to_string(member.totalKills) + "\n" +
         CardUtils::Translate("TOTAL_DAMAGE") + ": " + std::to_string(member.damageDealt) + "\n" +
         CardUtils::Translate("TOTAL_DEATHS") + ": " + std::to_string(member.totalDeaths);
}

/*
 * Fills one crew row from a member of the run and hands that same member to the overlay when the
 * view button is clicked. View does nothing until Init has bound a member.
 */
#include "Inventory/InventoryCrew.h"

#include <string>

#include "Battler/XpBar.h"
#include "UI/CrewOverlay.h"
#include "UI/Display.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"

void InventoryCrew::Init(CrewMember& member) {
  // Only the address is kept, so the member must stay in place for as long as the row uses it.
  crewMember = &member;
  Display::OnClick(viewButton, [this] { View(); });
  crewData =
      CollectionManager::instance ? CollectionManager::instance->GetCrewData(member.crewName) : nullptr;

  // Without a record for the crew name, the name itself is translated and the portrait gets an
  // empty sprite name.
  const std::string name = CardUtils::Translate(crewData ? crewData->GetName() : member.crewName);
  Display::SetSprite(portrait, crewData ? crewData->GetPortrait() : std::string());
  Display::SetText(nameText, name);
  Display::SetText(healthText, std::to_string(member.health) + "/" + std::to_string(member.maxHealth));
  Display::SetText(levelText, CardUtils::Translate("LEVEL") + ": " + std::to_string(member.level));
  // At zero health the injured label and box replace the health text and icon. The accessible
  // label still gives the numbers.
  const bool injured = member.health == 0;
  Display::Show(injuredLabel, injured);
  Display::Show(injuredBox, injured);
  Display::Show(healthText, !injured);
  Display::Show(healthIcon, !injured);
  if (xpBar) xpBar->Init(member);
  Display::SetText(
      accessibleLabel,
      name + ", " +
          CardUtils::Format("{0} {1}/{2}, ", {CardUtils::Translate("HEALTH"), std::to_string(member.health),
                                              std::to_string(member.maxHealth)}) +
          CardUtils::Format("{0} {1}", {CardUtils::Translate("LEVEL"), std::to_string(member.level)}));
}

void InventoryCrew::View() {
  if (CrewOverlay* overlay = crewOverlay.Get(); overlay && crewMember) overlay->OpenInventory(*crewMember);
}

/*
 * Fills one panel from a crew member's record and carries out implant installs on that member.
 * OpenInventory has to come first, because it stores the member that later steps read and change.
 * InstallImplant either acts at once or opens a question whose install button calls it again with
 * forced set. After an install the implant lists are rebuilt from the records.
 */
#include "UI/CrewOverlay.h"

#include <algorithm>
#include <string>

#include "AudioManager/AudioManager.h"
#include "Data/SaveData.h"
#include "Inventory/CrewState.h"
#include "Inventory/ImplantChoice.h"
#include "Shop/ShopState.h"
#include "UI/Display.h"
#include "UI/ImplantBox.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "engine/core/World.h"

// The install button is not wired here, because its handler depends on the implant being asked
// about; InstallImplant sets it each time.
void CrewOverlay::Start() {
  Display::OnClick(cancelButton, [this] { Cancel(); });
  Display::OnClick(closeButton, [this] { Close(); });
  Display::OnClick(classInfoButton, [this] { OpenClassOverlay(); });
}

bool CrewOverlay::IsOpen() const {
  return Display::IsShown(root);
}

void CrewOverlay::OpenInventory(CrewMember& member) {
  AudioManager::PlaySound("Popup");
  Display::Show(root, true);
  // A question left open for an earlier hero must not carry over to this one.
  Display::Show(sureOverlay, false);
  // The pointer refers to the caller's record, so an install changes the run itself, and the
  // record must outlive its use here.
  crewMember = &member;

  crewData =
      CollectionManager::instance ? CollectionManager::instance->GetCrewData(member.crewName) : nullptr;
  Display::SetText(nameText, CardUtils::Translate(crewData ? crewData->GetName() : member.crewName));
  Display::SetSprite(portrait, crewData ? crewData->GetPortrait() : std::string());
  Display::SetText(healthText, std::to_string(member.health) + "/" + std::to_string(member.maxHealth));
  // An android shows ROBOT instead of a class and has no class page to open. Missing crew data
  // counts as not an android and shows the NONE class.
  const bool droid = crewData && crewData->GetRace() == CrewData::RACE::ANDROID;
  Display::Show(classInfoButton, !droid);
  if (droid) {
    Display::SetText(classText, CardUtils::Translate("ROBOT"));
  } else {
    Display::SetText(classText, CardUtils::Translate(CrewData::ClassName(
                                    crewData ? crewData->GetClassType() : CrewData::CLASS_TYPE::NONE)));
  }

  Display::SetText(levelText, CardUtils::Translate("LEVEL") + ":" + std::to_string(member.level));
  Display::SetText(
      xpText, CardUtils::Translate("XP_TILL") + ": " + std::to_string(CardUtils::XpTillNextLevel(member)));
  Display::SetText(killsText, CardUtils::Translate("TOTAL_KILLS") + ": " + std::to_string(member.totalKills));
  Display::SetText(deathsText,
                   CardUtils::Translate("TOTAL_DEATHS") + ": " + std::to_string(member.totalDeaths));
  Display::Show(injuredLabel, member.health == 0);
  Display::Show(injuredBox, member.health == 0);
  RenderImplants();
}

void CrewOverlay::RenderImplants() {
  if (!crewMember) return;
  for (size_t i = 0; i < implantBoxes.size(); ++i) {
    ImplantBox* box = implantBoxes[i].Get();
    if (!box) continue;
    if (i < crewMember->implants.size()) {
      box->Init(crewMember->implants[i]);
    } else {
      box->Clear();
    }
  }

  // The old rows go first; otherwise each refresh would stack a new set on top of them.
  for (auto& row : rows_)
    if (row) GetWorld().Destroy(*row);
  rows_.clear();
  // Without save data the list is empty, so no rows are made and the empty text appears.
  const std::vector<std::string> waiting =
      saveData ? saveData->GetData().implants : std::vector<std::string>{};
  const float rowHeight = mobile ? 122.0f : 84.0f;
  engine::Node* parent = inventoryParent.Get();
  if (implantTemplate && parent) {
    for (size_t i = 0; i < waiting.size(); ++i) {
      engine::Node& row = GetWorld().Instantiate(*implantTemplate, parent);
      row.name = "Implant" + std::to_string(i);
      row.SetActive(true);
      // Rows run downwards, starting half a row below the top: at height 84 the offsets are -42,
      // -126 and -210.
      row.anchoredPosition = {0, -rowHeight * static_cast<float>(i) - rowHeight / 2};
      if (auto* box = row.GetComponent<ImplantBox>()) box->Init(waiting[i], *this);
      rows_.emplace_back(&row);
    }
  }
  Display::Show(emptyText, waiting.empty());
  if (engine::Node* area = scrollArea.Get()) {
    const float perRow = mobile ? 112.0f : 84.0f;
    // On desktop the height starts at 390 - 230 = 160 and grows by 84 a row, so three waiting
    // implants give 412.
    area->sizeDelta.y = 390 + static_cast<float>(waiting.size()) * perRow - (mobile ? 0.0f : 230.0f);
  }
}

void CrewOverlay::InstallImplant(const CardEffectPtr& implant, bool forced) {
  if (!implant || !crewMember || !saveData) return;
  if (forced || crewMember->implants.empty()) {
    Display::OnClick(installButton, {});
    AudioManager::PlaySound("PowerUp");
    // The record changes first, so the refreshes and the shop's save that follow all see the new
    // implant.
    ImplantChoice::Install(*saveData, *crewMember, implant->GetName());
    if (CrewState::instance) CrewState::instance->Refresh();
    RenderImplants();
    if (ShopState::instance) ShopState::instance->Save();
    return;
  }
  // The hero already has an implant, so nothing changes until the install button is pressed.
  Display::Show(sureOverlay, true);
  Display::OnClick(installButton, [this, implant] {
    InstallImplant(implant, true);
    Display::Show(sureOverlay, false);
  });
}

// Does nothing when the scene set no handler or the hero has no crew data.
void CrewOverlay::OpenClassOverlay() {
  if (classOverlay && crewData) classOverlay(crewData);
}

void CrewOverlay::Cancel() {
  Display::Show(sureOverlay, false);
  Display::OnClick(installButton, {});
}

// Closing goes through Cancel, so an unanswered question ends with the panel.
void CrewOverlay::Close() {
  Cancel();
  Display::Show(root, false);
}

/*
 * Runs the crew view as one state of a shared state machine. A click on the crew button asks the
 * machine to change to this state; StateEnter then shows the container, binds each row to a member
 * of the save's crew and ends in Refresh. Refresh reads the implant lists again, so it can also be
 * called alone after they change.
 */
#include "Inventory/CrewState.h"

#include <algorithm>

#include "Data/SaveData.h"
#include "Inventory/InventoryCrew.h"
#include "UI/CrewOverlay.h"
#include "UI/Display.h"
#include "Utils/CardUtils.h"
#include "Utils/StateMachine.h"

CrewState* CrewState::instance = nullptr;

void CrewState::Awake() {
  instance = this;
}

void CrewState::OnDestroy() {
  // A newer object may already have taken over the pointer, so only the current owner clears it.
  if (instance == this) instance = nullptr;
}

void CrewState::Start() {
  Display::OnClick(crewButton, [this] { SwitchToCrew(); });
  Display::Show(alertIcon, saveData && !saveData->GetData().implants.empty());
}

void CrewState::SwitchToCrew() {
  if (stateMachine) stateMachine->ChangeState(this);
}

void CrewState::StateEnter() {
  Display::Show(menuPanel, false);
  Display::SetSprite(crewButton, selectedSprite);
  Display::Show(container, true);
  if (engine::Node* content = scrollContent.Get()) {
    content->anchoredPosition.y = 0;
    // The content is 60 taller than the container: a height of 400 gives 460.
    if (container) content->sizeDelta.y = container->sizeDelta.y + 60;
  }
  if (saveData) {
    auto& crew = saveData->GetData().crew;
    for (size_t i = 0; i < inventoryCrew.size(); ++i) {
      InventoryCrew* row = inventoryCrew[i].Get();
      if (!row) continue;
      // A run always has four members; a shorter list (a broken save) leaves the rest hidden.
      row->GetNode().SetActive(i < crew.size());
      row->crewOverlay = crewOverlay;
      if (i < crew.size()) row->Init(crew[i]);
    }
  }
  Refresh();
}

void CrewState::StateExit() {
  Display::SetSprite(crewButton, defaultSprite);
  Display::Show(container, false);
}

void CrewState::Refresh() {
  const size_t waiting = saveData ? saveData->GetData().implants.size() : 0;
  // The rows and the count are updated only while the view is shown. The alert below is set either
  // way, since it has to follow the waiting implants even when another view is open.
  if (Display::IsShown(container)) {
    for (auto& ref : inventoryCrew) {
      InventoryCrew* row = ref.Get();
      if (!row) continue;
      Display::Show(row->implantIcon, row->crewMember && !row->crewMember->implants.empty());
    }
    Display::SetText(implantsText,
                     CardUtils::Translate("IMPLANTS_AVAILABLE") + ": " + std::to_string(waiting));
  }
  Display::Show(alertIcon, waiting > 0);
}

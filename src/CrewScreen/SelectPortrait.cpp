/*
 * Shows one portrait in one of three states, worked out by Init from the class lock and the owned
 * names in the save. Buying and choosing are both passed to the class overlay, which holds the
 * rules for them.
 */
#include "CrewScreen/SelectPortrait.h"

#include <algorithm>

#include "CrewScreen/ClassSelectOverlay.h"
#include "Data/SaveData.h"
#include "UI/Display.h"
#include "Utils/CardUtils.h"

void SelectPortrait::Start() {
  Display::OnClick(button, [this] { Select(); });
  Display::OnClick(unlockButton, [this] { HandleUnlock(); });
}

void SelectPortrait::Init(const CrewDataPtr& crew, bool classUnlocked, bool mSelected,
                          const SaveData& saveData, ClassSelectOverlay& overlay) {
  crewData = crew;
  selected = mSelected;
  classSelectOverlay = &overlay;
  const auto& owned = saveData.settings.unlockedCrew;
  const bool portraitOwned = crew && std::find(owned.begin(), owned.end(), crew->GetName()) != owned.end();
  unlocked = classUnlocked && portraitOwned;
  // Class locked shows the lock, class open but portrait not owned shows the coin and unlock
  // button, and both open shows the unlocked group. A null crew is neither owned nor buyable.
  const bool buyable = classUnlocked && crew && !portraitOwned;
  Display::Show(lockedGroup, !classUnlocked);
  Display::Show(coinGroup, buyable);
  Display::Show(unlockButton, buyable);
  Display::Show(unlockedGroup, unlocked);
  Display::SetInteractable(unlockButton, saveData.settings.coins > 0);
  Display::SetSprite(image, crew ? crew->GetPortrait() : "");
  Display::SetText(text, crew ? CardUtils::Translate(crew->GetName()) : "");
  Display::Show(checkIcon, selected);
}

void SelectPortrait::HandleUnlock() {
  // The groups switch only after the overlay reports the purchase as done.
  if (!classSelectOverlay || !crewData || !classSelectOverlay->UnlockCrewMember(crewData)) return;
  Display::Show(unlockedGroup, true);
  Display::Show(lockedGroup, false);
  Display::Show(coinGroup, false);
}

void SelectPortrait::Select() {
  if (!unlocked || !classSelectOverlay || !crewData) return;
  // Passing true makes a click on the chosen hero remove it.
  classSelectOverlay->SelectPortrait(crewData, true);
}

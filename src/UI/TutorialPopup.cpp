#include "UI/TutorialPopup.h"

#include <algorithm>

#include "Controller/InputGroup.h"
#include "Data/SaveData.h"
#include "Data/SaveJson.h"
#include "UI/Display.h"
#include "Utils/SaveSystem.h"
#include "engine/core/Node.h"

void TutorialPopup::Start() {
  Display::OnClick(doneButton, [this] { Close(); });
  Display::OnClick(nextButton, [this] { Next(); });
}

void TutorialPopup::Open() {
  if (!saveData) return;
  // A hint shows once; a list that is somehow full still shows it, just without remembering.
  auto& tutorials = saveData->settings.tutorials;
  if (std::find(tutorials.begin(), tutorials.end(), tutorialKey) != tutorials.end()) return;
  if (SaveJson::AddOnce(tutorials, tutorialKey, "seen hints")) {
    // A seen hint stays seen even when the run is left before its next save (a battle, say).
    const SaveSystem system = saveFolder.empty() ? SaveSystem() : SaveSystem(saveFolder, VEXLANE_SAVE_KEY);
    system.SaveSettings(saveData->settings);
  }
  GetNode().SetActive(true);
  Display::Show(firstGroup, true);
  Display::Show(secondGroup, false);
}

void TutorialPopup::Next() {
  Display::Show(firstGroup, false);
  Display::Show(secondGroup, true);
  // Moves the selection to the button that belongs to the second step.
  InputGroup::SelectButton(doneButton.Get());
}

void TutorialPopup::Close() {
  GetNode().SetActive(false);
}

bool TutorialPopup::IsOpen() const {
  return GetNode().IsActiveSelf();
}

/*
 * Shows a two-step hint once per key, with Open starting at the first group and Next moving to the
 * second.
 */
#include "UI/TutorialPopup.h"

#include <algorithm>

#include "Controller/InputGroup.h"
#include "Data/SaveData.h"
#include "UI/Display.h"
#include "engine/core/Node.h"

void TutorialPopup::Start() {
  Display::OnClick(doneButton, [this] { Close(); });
  Display::OnClick(nextButton, [this] { Next(); });
}

void TutorialPopup::Open() {
  if (!saveData) return;
  auto& tutorials = saveData->settings.tutorials;
  if (std::find(tutorials.begin(), tutorials.end(), tutorialKey) != tutorials.end()) return;
  // The key is stored on opening, so a hint closed early still counts as seen.
  tutorials.push_back(tutorialKey);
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

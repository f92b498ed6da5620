/*
 * Shows one chosen hero and opens the class page on a click; Init may be called again whenever the
 * choice changes.
 */
#include "CrewScreen/SelectedCrewBox.h"

#include "CrewScreen/ClassOverlay.h"
#include "UI/Display.h"
#include "Utils/CardUtils.h"

void SelectedCrewBox::Start() {
  Display::OnClick(button, [this] { HandleClick(); });
}

void SelectedCrewBox::Init(const CrewDataPtr& crew) {
  crewData = crew;
  Display::Show(crewImage, crew != nullptr);
  // The texts are cleared explicitly so that an emptied box keeps no name or label of its former
  // hero.
  if (!crew) {
    Display::SetText(crewNameText, "");
    Display::SetText(crewClassText, "");
    Display::SetText(accessibleLabel, "");
    return;
  }
  Display::SetSprite(crewImage, crew->GetPortrait());
  Display::SetText(crewNameText, CardUtils::Translate(crew->GetName()));
  const std::string classText = CardUtils::Translate(CrewData::ClassName(crew->GetClassType()));
  Display::SetText(crewClassText, classText);
  Display::SetText(accessibleLabel, CardUtils::Translate("CLASS") + " " + classText);
}

void SelectedCrewBox::HandleClick() {
  // An empty box ignores clicks.
  if (classOverlay && crewData) classOverlay->Open(*crewData);
}

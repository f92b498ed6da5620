/*
 * Draws one tile from the data given to Init and passes its clicks on to the ClassSelectOverlay,
 * which does the actual choosing. Init stores the state first and then rebuilds the picture, the
 * frame, the spoken label and the lock from it. Until Init has supplied the overlay, clicks and
 * highlights do nothing.
 */
#include "CrewScreen/PickCrewBox.h"

#include "Controller/InputBindings.h"

#include "CrewScreen/ClassSelectOverlay.h"
#include "UI/Display.h"
#include "Utils/CardUtils.h"
#include "engine/access/ScreenReader.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"

namespace {

bool OnPhone() {
  const auto kind = engine::Platform::Get().GetKind();
  return kind == engine::PlatformKind::Android || kind == engine::PlatformKind::IOS;
}

}  // namespace

void PickCrewBox::Start() {
  Display::OnClick(button, [this] { HandleClick(); });
  Display::OnClick(checkButton, [this] { HandleCheck(); });
  // `classData` is read at the time of the click, so the handler follows a later Init without
  // being attached again.
  Display::OnClick(hiddenInfoButton, [this] {
    if (classSelectOverlay) classSelectOverlay->OpenPanelOverlay(classData);
  });
  // Decided once in Start; turning the reader on later does not bring the button up by itself.
  Display::Show(hiddenInfoButton, engine::ScreenReader::Get().IsActive() && OnPhone());
}

void PickCrewBox::Init(const ClassDataPtr& mClassData, const CrewDataPtr& mCrewData, bool mUnlocked,
                       bool mSelected, ClassSelectOverlay& overlay) {
  classData = mClassData;
  crewData = mCrewData;
  unlocked = mUnlocked;
  selected = mSelected;
  classSelectOverlay = &overlay;
  Display::SetSprite(crewImage, crewData ? crewData->GetPortrait() : "");
  if (crewImage) {
    if (auto* image = crewImage->GetComponent<engine::Image>())
      image->material = selected ? engine::Material::Default : grayMaterial;
  }
  Display::SetSprite(frameImage, selected ? greenFrame : whiteFrame);
  Display::Show(checkMark, selected);
  UpdateLabelText();
  UpdateUnlocked();
}

// Being selected wins over being locked, so only one of the two is spoken. Off the phone, key
// hints are added, as in "name class, LOCKED, unlock hint, info hint"; a phone leaves both hints
// out.
void PickCrewBox::UpdateLabelText() {
  if (!crewData) return;
  // Name and class, then the status parts; an empty status adds no separator of its own.
  std::string label = CardUtils::Translate(crewData->GetName()) + " " +
                      CardUtils::Translate(CrewData::ClassName(crewData->GetClassType()));
  auto add = [&label](const std::string& part) { label += ", " + part; };
  if (selected) {
    add(CardUtils::Translate("SELECTED"));
  } else if (!unlocked) {
    add(CardUtils::Translate("LOCKED"));
    if (!OnPhone())
      add(InputBindings::WithKey(GetWorld(), CardUtils::Translate("D_TO_UNLOCK"), "UI/Secondary"));
  }
  if (!OnPhone()) add(InputBindings::WithKey(GetWorld(), CardUtils::Translate("E_MORE_INFO"), "UI/Tertiary"));
  Display::SetText(accessibleButton, label);
}

void PickCrewBox::UpdateUnlocked() {
  Display::Show(lockedGroup, !unlocked);
  Display::Show(unlockedGroup, unlocked);
}

void PickCrewBox::OnSelect() {
  if (classSelectOverlay) classSelectOverlay->UpdatePanel(classData);
}

void PickCrewBox::HandleClick() {
  if (!classSelectOverlay) return;
  // With a controller or the screen reader, a click chooses the hero at once, and a locked tile
  // ignores it. Otherwise the click opens the class panel, for locked tiles too, and the check
  // button does the choosing.
  if (classSelectOverlay->HasController() || engine::ScreenReader::Get().IsActive()) {
    if (unlocked) classSelectOverlay->ToggleCrew(crewData);
    return;
  }
  classSelectOverlay->OpenPanelOverlay(classData);
  UpdateLabelText();
}

void PickCrewBox::HandleCheck() {
  if (classSelectOverlay) classSelectOverlay->ToggleCrew(crewData);
}

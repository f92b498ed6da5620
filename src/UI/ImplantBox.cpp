/*
 * Looks an implant up by name and shows it as a card, or shows the empty slot. The Init with an
 * overlay builds on the plain one and adds the install button, whose click hands the implant to
 * that overlay.
 */
#include "UI/ImplantBox.h"

#include <string>

#include "UI/CrewOverlay.h"
#include "UI/Display.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "engine/core/Log.h"

void ImplantBox::Start() {
  Display::OnClick(installButton, [this] { HandleClick(); });
}

void ImplantBox::Init(std::string_view name) {
  // A box may be filled again, so an earlier binding is dropped before the lookup can fail.
  crewOverlay = {};
  implant = CollectionManager::instance ? CollectionManager::instance->GetImplant(name) : nullptr;
  if (!implant) {
    engine::Log::Error("Cannot find implant ", name);
    Clear();
    return;
  }
  const std::string titleText = CardUtils::Translate(implant->GetName());
  const std::string rules = CardUtils::TranslateTemplate(implant->GetDescription());
  Display::SetText(title, titleText);
  Display::SetText(description, rules);
  Display::SetSprite(icon, implant->GetIcon());
  Display::Show(icon, true);
  Display::Show(installButton, false);
  Display::SetText(accessibleLabel, titleText + ", " + rules);
}

void ImplantBox::Init(std::string_view name, CrewOverlay& overlay) {
  // Has to run first, because it resets the binding and hides the button set below.
  Init(name);
  // The lookup failed and the box already shows the empty slot.
  if (!implant) return;
  crewOverlay = &overlay;
  Display::Show(installButton, true);
  Display::SetText(accessibleLabel, Display::GetText(title) + ", " + Display::GetText(description) + ", " +
                                        CardUtils::Translate("INSTALL"));
}

void ImplantBox::Clear() {
  implant = nullptr;
  crewOverlay = {};
  Display::Show(icon, false);
  Display::SetText(title, CardUtils::Translate("NO_IMPLANT"));
  Display::SetText(description, CardUtils::Translate("IMPLANTS_EXPLAINED"));
  Display::Show(installButton, false);
  // Built from what the title and description nodes now hold, so both must be set before it.
  Display::SetText(accessibleLabel, Display::GetText(title) + ", " + Display::GetText(description));
}

void ImplantBox::HandleClick() {
  if (CrewOverlay* overlay = crewOverlay.Get(); overlay && implant) overlay->InstallImplant(implant, false);
}

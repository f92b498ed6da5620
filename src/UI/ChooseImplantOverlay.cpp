#include "UI/ChooseImplantOverlay.h"

#include "AudioManager/AudioManager.h"
#include "Data/SaveData.h"
#include "Inventory/CrewState.h"
#include "Inventory/ImplantChoice.h"
#include "Shop/ShopState.h"
#include "States/VictoryState.h"
#include "UI/Display.h"
#include "UI/ImplantBox.h"
#include "Utils/CollectionManager.h"
#include "engine/core/Log.h"

bool ChooseImplantOverlay::IsOpen() const {
  return Display::IsShown(root);
}

void ChooseImplantOverlay::Open(VictoryState& state) {
  victoryState = &state;
  Show(saveData && CollectionManager::instance
           ? ImplantChoice::OfferAfterBoss(*saveData, *CollectionManager::instance)
           : std::vector<std::string>{});
}

void ChooseImplantOverlay::Open() {
  Show(saveData && CollectionManager::instance ? ImplantChoice::Offer(*saveData, *CollectionManager::instance)
                                               : std::vector<std::string>{});
}

void ChooseImplantOverlay::Show(std::vector<std::string> names) {
  offers = std::move(names);
  if (offers.empty()) {
    // Every implant is owned already: nothing to choose, and a victory must not wait for a choice.
    engine::Log::Info("No implant left to offer");
    SelectImplant({});
    return;
  }
  // Fewer than three left: the empty places stay hidden.
  for (size_t i = 0; i < implantBoxes.size(); ++i) {
    const bool offered = i < offers.size();
    if (ImplantBox* box = implantBoxes[i].Get()) {
      box->GetNode().SetActive(offered);
      if (offered) box->Init(offers[i]);
    }
    Display::Show(selectButtons[i], offered);
    const std::string name = offered ? offers[i] : std::string();
    Display::OnClick(selectButtons[i], [this, name] { SelectImplant(name); });
  }
  Display::Show(root, true);
}

void ChooseImplantOverlay::SelectImplant(const std::string& name) {
  Display::Show(root, false);
  if (!name.empty()) {
    AudioManager::PlaySound("PowerUp");
    if (saveData) ImplantChoice::Choose(*saveData, name);
  }
  if (VictoryState* state = victoryState.Get()) {
    victoryState = {};
    if (state->IsActiveAndEnabled()) state->StartRoutine(state->AnimateCredits());
  }
  if (CrewState::instance) CrewState::instance->Refresh();
  // From a voucher the choice is saved at once. After a boss there is no shop yet: the battle is
  // not over until the shop opens, and its opening save takes the choice along.
  if (!name.empty() && ShopState::instance) ShopState::instance->Save();
}

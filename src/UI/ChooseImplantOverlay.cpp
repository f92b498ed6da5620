#include "UI/ChooseImplantOverlay.h"

#include "AudioManager/AudioManager.h"
#include "Data/SaveData.h"
#include "Data/SaveJson.h"
#include "Inventory/CrewState.h"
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
  Open();
}

void ChooseImplantOverlay::Open() {
  offers.clear();
  if (saveData && CollectionManager::instance) {
    for (const auto& implant : CollectionManager::instance->GetImplants(*saveData)) {
      if (offers.size() == implantBoxes.size()) break;
      if (implant) offers.push_back(implant->GetName());
    }
  }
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
    if (saveData) SaveJson::Add(saveData->GetData().implants, name, "waiting implants");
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

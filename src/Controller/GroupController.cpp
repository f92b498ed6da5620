#include "Controller/GroupController.h"

#include <algorithm>

#include "Controller/InputGroup.h"
#include "engine/core/World.h"
#include "engine/input/InputService.h"
#include "engine/ui/EventSystem.h"

GroupController* GroupController::instance = nullptr;

void GroupController::HandleNavigate() {
  auto* events = GetWorld().FindService<engine::EventSystem>();
  engine::Node* selected = events ? events->GetSelected() : nullptr;
  if (selected && selected->IsActiveInHierarchy()) return;
  if (InputGroup* top = GetActiveGroup()) top->SelectFirstButton(true);
}

InputGroup* GroupController::GetActiveGroup() const {
  return activeGroups.empty() ? nullptr : activeGroups.back().Get();
}

void GroupController::Cancel() {
  if (activeGroups.size() < 2) return;
  InputGroup* top = GetActiveGroup();
  if (top && top->closeOnKey) top->Close();
}

void GroupController::AddActiveGroup(InputGroup& group) {
  if (GetActiveGroup() == &group) return;
  // A group shown again while it is still further down moves to the top.
  std::erase_if(activeGroups, [&group](const engine::Ref<InputGroup>& g) { return g.Get() == &group; });
  if (InputGroup* top = GetActiveGroup()) top->Freeze();
  activeGroups.emplace_back(&group);
}

void GroupController::RemoveGroup(InputGroup& group) {
  // While the scene is torn down its groups leave one by one; nothing is to be thawed then.
  if (!IsActiveAndEnabled()) return;
  if (activeGroups.size() < 2 || group.initialGroup) return;
  auto it = std::find_if(activeGroups.begin(), activeGroups.end(),
                         [&group](const engine::Ref<InputGroup>& g) { return g.Get() == &group; });
  if (it == activeGroups.end()) return;
  activeGroups.erase(it);
  // Destroyed groups leave no holes behind.
  std::erase_if(activeGroups, [](const engine::Ref<InputGroup>& g) { return !g; });
  if (InputGroup* top = GetActiveGroup()) top->Thaw();
}

void GroupController::Awake() {
  instance = this;
}

void GroupController::Start() {
  engine::InputSystem* input = inputSystem;
  std::shared_ptr<const engine::InputActionAsset> asset = controlsAsset;
  if (!input) {
    auto* service = GetWorld().FindService<engine::InputService>();
    if (service && !service->GetResourcesFolder().empty()) {
      input = &service->GetInput();
      if (!asset) asset = service->GetControlsAsset();
    }
  }
  if (input) {
    controls = std::make_unique<PlayerControls>(*input, asset);
    controls->UI.Cancel.OnPerformed([this](const engine::InputCallbackContext&) { Cancel(); });
    controls->UI.Navigate.OnPerformed([this](const engine::InputCallbackContext&) { HandleNavigate(); });
    controls->Enable();
  }
  if (!activeGroups.empty() && activeGroups.front()) activeGroups.front()->SelectFirstButton();
}

void GroupController::OnDestroy() {
  controls.reset();
  if (instance == this) instance = nullptr;
}

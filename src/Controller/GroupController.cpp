#include "Controller/GroupController.h"

#include <algorithm>

#include "Controller/InputGroup.h"
#include "engine/access/ReadingOrder.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/World.h"
#include "engine/input/InputService.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/EventSystem.h"

GroupController* GroupController::instance = nullptr;

void GroupController::OnNavigate(engine::Vec2 value) {
  if (!engine::ScreenReader::Get().IsActive()) {
    HandleNavigate();
    return;
  }
  // One step each time a direction is pushed (a stick past half way): down and right go
  // forward, up and left back; holding it, letting go or a stick's drift is no further step.
  const engine::MoveDirection direction = engine::EventSystem::DirectionFromVector(value);
  if (direction != readerDirection_ && direction != engine::MoveDirection::None)
    MoveReaderFocus(
        direction == engine::MoveDirection::Down || direction == engine::MoveDirection::Right ? 1 : -1);
  readerDirection_ = direction;
}

void GroupController::MoveReaderFocus(int steps) {
  engine::ScreenReader& reader = engine::ScreenReader::Get();
  engine::ReadingOrder::Collect(GetWorld(), order_);
  engine::Node* next = engine::ReadingOrder::Step(order_, reader.GetFocus(), steps);
  order_.clear();
  // The UI's own selection would take Return as well.
  if (auto* events = GetWorld().FindService<engine::EventSystem>()) events->SetSelected(nullptr);
  if (next) reader.SetFocus(next);
}

void GroupController::ActivateReaderFocus() {
  engine::Node* focus = engine::ScreenReader::Get().GetFocus();
  if (focus && focus->IsActiveInHierarchy()) engine::ReadingOrder::Activate(*focus);
}

void GroupController::Update() {
  if (!input_) return;
  engine::Keyboard& keys = input_->GetKeyboard();
  const bool tab = keys.IsPressed(engine::Key::Tab);
  const bool confirm = keys.IsPressed(engine::Key::Enter) || keys.IsPressed(engine::Key::NumpadEnter) ||
                       keys.IsPressed(engine::Key::Space);
  // A control being captured (a key waited for) is that capture's alone.
  const bool reading = engine::ScreenReader::Get().IsActive() && !input_->IsCaptured();
  // While the reader is on, the focus is the reader's alone: a UI selection left by a screen would
  // take Return a second time.
  if (reading) {
    auto* events = GetWorld().FindService<engine::EventSystem>();
    if (events && events->GetSelected()) events->SetSelected(nullptr);
  }
  if (reading && tab && !tabHeld_) {
    const bool back = keys.IsPressed(engine::Key::LeftShift) || keys.IsPressed(engine::Key::RightShift);
    MoveReaderFocus(back ? -1 : 1);
  }
  if (reading && confirm && !confirmHeld_) ActivateReaderFocus();
  tabHeld_ = tab;
  confirmHeld_ = confirm;
}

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
  // The last remaining group stays open, since nothing below it could take the focus.
  if (activeGroups.size() < 2) return;
  InputGroup* top = GetActiveGroup();
  if (top && top->closeOnKey) top->Close();
}

void GroupController::AddActiveGroup(InputGroup& group) {
  // Going on would take the group out and freeze the one below a second time, overwriting the
  // focus it remembers.
  if (GetActiveGroup() == &group) return;
  // A group shown again while it is still further down moves to the top.
  std::erase_if(activeGroups, [&group](const engine::Ref<InputGroup>& g) { return g.Get() == &group; });
  // The old top is frozen before the push, while GetActiveGroup still returns it and before the
  // new group moves the selection.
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
    controls->UI.Navigate.OnPerformed([this](const engine::InputCallbackContext& context) {
      OnNavigate({context.value.x, context.value.y});
    });
    // The pad's confirm button; the keyboard's Return and Space are read in Update.
    controls->UI.Primary.OnPerformed([this](const engine::InputCallbackContext&) {
      if (engine::ScreenReader::Get().IsActive()) ActivateReaderFocus();
    });
    input_ = input;
    controls->Enable();
  }
  if (!activeGroups.empty() && activeGroups.front()) activeGroups.front()->SelectFirstButton();
}

void GroupController::OnDestroy() {
  controls.reset();
  // Another controller's Awake may have replaced the pointer by now, and that one must stay
  // registered.
  if (instance == this) instance = nullptr;
}

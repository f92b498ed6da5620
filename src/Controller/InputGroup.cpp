#include "Controller/InputGroup.h"

#include "Controller/GroupController.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/World.h"
#include "engine/input/InputService.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"

bool InputGroup::HasController() {
  if (engine::World* world = engine::World::Current()) return HasController(*world);
  return engine::Platform::Get().GetKind() == engine::PlatformKind::Switch;
}

bool InputGroup::HasController(engine::World& world) {
  if (engine::Platform::Get().GetKind() == engine::PlatformKind::Switch) return true;
  auto* input = world.FindService<engine::InputService>();
  return input && !input->GetInput().GetGamepads().empty();
}

bool InputGroup::IsActive() const {
  // A group that is shown but covered by another one is not active in this sense.
  return GroupController::instance && GroupController::instance->GetActiveGroup() == this;
}

void InputGroup::Close() {
  GetNode().SetActive(false);
  // Copied: the listener may set another one.
  if (auto listener = onClose) listener();
}

bool InputGroup::IsSelectable(const engine::Node* node) {
  if (!node || !node->IsActiveInHierarchy()) return false;
  auto* button = node->GetComponent<engine::Button>();
  return button && button->GetInteractable();
}

bool InputGroup::HasFocus(engine::World& world) {
  auto* events = world.FindService<engine::EventSystem>();
  engine::Node* selected = events ? events->GetSelected() : nullptr;
  if (!selected || !selected->IsActiveInHierarchy()) return false;
  auto* button = selected->GetComponent<engine::Button>();
  // A selected node without a button, such as a slider, counts as focus as long as it is shown.
  return !button || button->GetInteractable();
}

void InputGroup::SelectButton(engine::Node* node) {
  if (!node) return;
  if (engine::ScreenReader::Get().IsActive()) {
    engine::ScreenReader::Get().SetFocus(node);
    return;
  }
  // A player who steers by focus has a selection (a pointer press away from it clears it), so the
  // focus follows for the keyboard as it does for a pad; a mouse player is left without one.
  auto& events = node->GetWorld().GetService<engine::EventSystem>();
  if (!HasController(node->GetWorld()) && !events.HasSteeringFocus()) return;
  if (node->GetComponent<engine::Button>() || node->GetComponent<engine::Slider>()) events.SetSelected(node);
}

void InputGroup::SelectButton(engine::Button* button) {
  SelectButton(button ? &button->GetNode() : nullptr);
}

bool InputGroup::IsInteractable(const engine::Node* node) {
  if (!node) return false;
  // When a node has both controls the button decides. Visibility is not looked at here;
  // SelectFirstButton asks ShownWith for that.
  if (auto* button = node->GetComponent<engine::Button>()) return button->GetInteractable();
  if (auto* slider = node->GetComponent<engine::Slider>()) return slider->GetInteractable();
  return false;
}

namespace {

// Shown once `group` is: a group's own OnEnable runs before the nodes below it are switched on, so
// the nodes between the control and the group are judged by their own switches.
bool ShownWith(const engine::Node& node, const engine::Node& group) {
  // Climbs from the control towards the group. A button inside a switched-off panel fails at the
  // panel, while one whose ancestors are all on reaches the group and takes its state. A node
  // outside the group climbs to the root and is judged by its plain visibility.
  for (const engine::Node* n = &node; n; n = n->GetParent()) {
    if (n == &group) return group.IsActiveInHierarchy();
    if (!n->IsActiveSelf()) return false;
  }
  return node.IsActiveInHierarchy();
}

}  // namespace

void InputGroup::SelectFirstButton(bool navigating) {
  if (engine::ScreenReader::Get().IsActive()) return;
  // Asked by a key or the pad, the focus is set even where there is no pad to show it for.
  if (!navigating && !HasController(GetWorld())) return;
  if (engine::Node* first = FirstSelectable())
    GetWorld().GetService<engine::EventSystem>().SetSelected(first);
}

engine::Node* InputGroup::FirstSelectable() {
  if (firstButton && ShownWith(*firstButton, GetNode()) && IsInteractable(firstButton.Get()))
    return firstButton.Get();
  for (engine::Button* button : GetNode().GetComponentsInChildren<engine::Button>(true)) {
    if (button->GetInteractable() && ShownWith(button->GetNode(), GetNode())) return &button->GetNode();
  }
  return nullptr;
}

void InputGroup::Freeze() {
  // A hidden group has no focus worth keeping and its flag stays as it was, but the freeze
  // listener is still told.
  if (GetNode().IsActiveInHierarchy()) {
    engine::Node* focus = nullptr;
    if (auto* events = GetWorld().FindService<engine::EventSystem>()) focus = events->GetSelected();
    // A screen-reader user's focus is the reader's, not the UI's selection.
    if (engine::ScreenReader::Get().IsActive() && engine::ScreenReader::Get().GetFocus())
      focus = engine::ScreenReader::Get().GetFocus();
    lastButton = focus;
    GetCanvasGroup()->interactable = false;
  }
  if (auto listener = onFreeze) listener();
}

void InputGroup::Thaw() {
  // Input is switched back on first, so the focus handed back below lands in a group that accepts
  // it.
  GetCanvasGroup()->interactable = true;
  // Forgotten before the listener runs, which may freeze the group again.
  engine::Node* last = lastButton.Get();
  lastButton = nullptr;
  if (auto listener = onThaw) {
    // A thaw listener takes over giving the focus back; one that ignores the node it gets leaves
    // the focus where it is.
    listener(last);
  } else if (last) {
    SelectButton(last);
  }
}

engine::CanvasGroup* InputGroup::GetCanvasGroup() {
  if (!canvasGroup) {
    auto* group = GetNode().GetComponent<engine::CanvasGroup>();
    canvasGroup = group ? group : &GetNode().AddComponent<engine::CanvasGroup>();
  }
  return canvasGroup.Get();
}

void InputGroup::Awake() {
  GetCanvasGroup();
}

void InputGroup::OnEnable() {
  if (initialGroup) return;
  // A group hidden while it was frozen would otherwise come back without taking input.
  GetCanvasGroup()->interactable = true;
  if (GroupController::instance) GroupController::instance->AddActiveGroup(*this);
  SelectFirstButton();
}

void InputGroup::OnDisable() {
  if (GroupController::instance) GroupController::instance->RemoveGroup(*this);
}

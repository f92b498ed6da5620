/*
 * Turns the scene tree into a flat list of stops for a screen reader, moves through that list and
 * activates a stop. Collect sends each scene root through Walk, which asks IsStop whether a node
 * belongs in the list and OrderOf how to sort its children. The list holds plain node pointers and
 * nothing here is cached, so it describes the tree only at the moment it was collected.
 */
#include "engine/access/ReadingOrder.h"

#include <algorithm>

#include "engine/access/AccessibleElement.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

int OrderOf(const Node* node) {
  const auto* element = node->GetComponent<AccessibleElement>();
  return element ? element->readingOrder : 0;
}

// A selectable decides alone: one that takes no input is no stop even with text to read, and one
// that does is a stop even without an element.
bool IsStop(const Node& node) {
  const auto* element = node.GetComponent<AccessibleElement>();
  if (element && element->ignored) return false;
  if (const auto* selectable = node.GetComponent<Selectable>()) return selectable->IsInteractable();
  return element && CanvasGroup::Resolve(node).interactable && !element->GetSpokenText().empty();
}

// An inactive node drops its whole subtree, while an ignored one loses only its own stop and its
// children are still walked.
void Walk(Node& node, std::vector<Node*>& out, std::vector<Node*>& scratch) {
  if (!node.IsActiveSelf()) return;
  if (IsStop(node)) out.push_back(&node);
  // This level's children sit at the end of the scratch list while they are walked; deeper
  // levels add theirs after them and take them off again.
  const size_t first = scratch.size();
  const size_t count = node.GetChildCount();
  for (size_t i = 0; i < count; ++i) scratch.push_back(&node.GetChild(i));
  // Taken after the pushes, which may move the list's storage. The loop below indexes from `first`
  // for the same reason, as deeper levels push too.
  const auto begin = scratch.begin() + static_cast<std::ptrdiff_t>(first);
  std::stable_sort(begin, scratch.end(),
                   [](const Node* a, const Node* b) { return OrderOf(a) < OrderOf(b); });
  for (size_t i = 0; i < count; ++i) Walk(*scratch[first + i], out, scratch);
  scratch.resize(first);
}

}  // namespace

void ReadingOrder::Collect(World& world, std::vector<Node*>& out) {
  out.clear();
  std::vector<Node*> scratch;
  for (size_t s = 0; s < world.GetSceneCount(); ++s) {
    Scene& scene = world.GetScene(s);
    for (size_t r = 0; r < scene.GetRootCount(); ++r) Walk(scene.GetRoot(r), out, scratch);
  }
}

Node* ReadingOrder::Step(const std::vector<Node*>& order, const Node* from, int steps) {
  if (order.empty()) return nullptr;
  const auto n = static_cast<int>(order.size());
  const auto it = std::find(order.begin(), order.end(), from);
  if (it == order.end()) return steps >= 0 ? order.front() : order.back();
  const int at = static_cast<int>(it - order.begin());
  // The inner remainder can be negative, so n is added before the second one: with 5 stops, at 0
  // and steps -1 give -1, then 4, the last stop.
  return order[static_cast<size_t>(((at + steps) % n + n) % n)];
}

bool ReadingOrder::Activate(Node& node) {
  if (auto* button = node.GetComponent<Button>()) {
    button->Press();
    return true;
  }
  PointerEvent click;
  click.button = PointerButton::Left;
  bool handled = false;
  // Each enabled click handler on the node gets the click, not just the first.
  for (size_t i = 0; i < node.GetComponentCount(); ++i) {
    Component& component = node.GetComponentAt(i);
    if (!component.IsActiveAndEnabled()) continue;
    if (auto* handler = component.As<PointerClickHandler>()) {
      handler->OnPointerClick(click);
      handled = true;
    }
  }
  return handled;
}

}  // namespace engine

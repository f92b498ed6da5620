/*
 * Walks a screen's keyboard focus and reports the gaps. Reach explores from the first focus with
 * the arrow keys, Missing compares that result with Controls, and Unpressed presses Return on
 * buttons named by path. Focus lives in the world's EventSystem, which these functions change as
 * they go, so the selection afterwards is wherever the last key press left it.
 */
#include "support/FocusRing.h"

#include <algorithm>
#include <deque>

#include "engine/access/ReadingOrder.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "support/SdlDevices.h"

namespace focusring {

// The reading order also holds stops that are not controls, such as plain text, so only nodes with
// an interactable Selectable are kept.
std::vector<engine::Node*> Controls(engine::World& world) {
  std::vector<engine::Node*> stops;
  engine::ReadingOrder::Collect(world, stops);
  std::vector<engine::Node*> controls;
  for (engine::Node* node : stops) {
    auto* selectable = node->GetComponent<engine::Selectable>();
    if (selectable && selectable->IsInteractable()) controls.push_back(node);
  }
  return controls;
}

// A breadth-first search: `next` holds controls whose arrows are still to be tried, and `reached`
// doubles as the visited list, which ends the walk when focus runs in circles. The result is in
// order of discovery, and empty if Down selects nothing.
std::vector<engine::Node*> Reach(engine::World& world, SdlDevices& keys) {
  auto& events = world.GetService<engine::EventSystem>();
  keys.Press(SDL_SCANCODE_DOWN);
  std::vector<engine::Node*> reached;
  if (!events.GetSelected()) return reached;
  std::deque<engine::Node*> next{events.GetSelected()};
  reached.push_back(next.front());
  while (!next.empty()) {
    engine::Node* from = next.front();
    next.pop_front();
    for (SDL_Scancode key : {SDL_SCANCODE_UP, SDL_SCANCODE_DOWN, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT}) {
      // An arrow press can hide the control it came from, and focus should not be put back on a
      // hidden one.
      if (!from->IsActiveInHierarchy()) break;
      events.SetSelected(from);
      keys.Press(key);
      engine::Node* to = events.GetSelected();
      if (to && std::find(reached.begin(), reached.end(), to) == reached.end()) {
        reached.push_back(to);
        next.push_back(to);
      }
    }
  }
  return reached;
}

// The controls are collected at the time of this call, so the screen should still be in the state
// that was walked.
std::vector<std::string> Missing(engine::World& world, const std::vector<engine::Node*>& reached) {
  std::vector<std::string> missing;
  for (engine::Node* control : Controls(world))
    if (std::find(reached.begin(), reached.end(), control) == reached.end())
      missing.push_back(PathOf(*control));
  return missing;
}

std::string PathOf(const engine::Node& node) {
  std::string path = node.name;
  for (const engine::Node* up = node.GetParent(); up; up = up->GetParent()) path = up->name + "/" + path;
  return path;
}

// Paths are used instead of node pointers because `open` may rebuild the screen and leave old
// pointers dangling. A button that cannot be found is listed with " (gone)"; one that clicks twice
// is listed too, since exactly one click is expected.
std::vector<std::string> Unpressed(engine::World& world, SdlDevices& keys,
                                   const std::vector<std::string>& buttons,
                                   const std::function<void()>& open) {
  std::vector<std::string> unpressed;
  for (const std::string& path : buttons) {
    open();
    engine::Node* node = world.Find(path);
    auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
    if (!button) {
      unpressed.push_back(path + " (gone)");
      continue;
    }
    int clicks = 0;
    const auto listener = button->onClick.AddListener([&clicks] { ++clicks; });
    world.GetService<engine::EventSystem>().SetSelected(node);
    keys.Press(SDL_SCANCODE_RETURN);
    // The press may have left the screen; a button still there lets go of the count.
    node = world.Find(path);
    // The listener refers to the local `clicks`, so it must not outlive this round. Comparing
    // addresses avoids touching a button that was destroyed with its screen.
    if (auto* still = node ? node->GetComponent<engine::Button>() : nullptr; still == button)
      button->onClick.RemoveListener(listener);
    if (clicks != 1) unpressed.push_back(path);
  }
  return unpressed;
}

}  // namespace focusring

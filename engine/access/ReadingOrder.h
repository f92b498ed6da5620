#pragma once

#include <vector>

namespace engine {

class Node;
class World;

// The order a screen reader walks the controls of a world in, worked out from the scene as it is
// now, so a control that shows, hides or moves takes its place at the next step.
//
// The walk is depth first through every scene's roots; siblings are taken by their accessible
// elements' `readingOrder` (0 without one), ties in hierarchy order. A node is a stop when it is
// shown and not `ignored`, and either has a selectable that takes input now (its own switch and
// every canvas group above it, so the controls under an open pop-up are passed by) or has an
// accessible element with something to say under groups that take input.
class ReadingOrder {
 public:
  static void Collect(World& world, std::vector<Node*>& out);
  // The stop `steps` away from `from` (wrapping round); for a `from` not in `order`, the first stop
  // going forward or the last going back. Null for an empty order.
  static Node* Step(const std::vector<Node*>& order, const Node* from, int steps);
  // Activates a stop as a click would: its button, else its click handlers. False for none.
  static bool Activate(Node& node);
};

}  // namespace engine

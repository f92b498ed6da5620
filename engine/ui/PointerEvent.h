#pragma once

#include "engine/core/Math.h"

namespace engine {

class Node;

enum class PointerButton { Left, Right, Middle };

// A navigation step from the keyboard arrows, the d-pad or a stick.
enum class MoveDirection { None, Left, Up, Right, Down };

// What a pointer handler is told. Positions are in canvas units; node pointers are valid for the
// duration of the call.
struct PointerEvent {
  Vec2 position;       // where the pointer is now
  Vec2 delta;          // movement since the previous pointer event
  Vec2 pressPosition;  // where the button went down
  Vec2 scrollDelta;    // scroll: y > 0 is the wheel turned away from the player
  PointerButton button = PointerButton::Left;
  Node* hovered = nullptr;       // the top-most raycast target under the pointer
  Node* pointerPress = nullptr;  // the node that took the press
  Node* pointerDrag = nullptr;   // the node being dragged (drop handlers read it)
  bool dragging = false;
  // A potential-drag handler may clear this so that dragging starts with the first movement.
  bool useDragThreshold = true;
};

}  // namespace engine

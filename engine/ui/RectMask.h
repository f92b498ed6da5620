#pragma once

#include "engine/ui/UIComponent.h"

namespace engine {

// Clips the node's subtree to the node's rect, on screen and for the pointer. A rotated mask
// clips to the upright box around it.
class RectMask : public UIComponent {
 public:
  RectMask() : UIComponent(kMask) {}
};

}  // namespace engine

#pragma once

#include "engine/ui/UIComponent.h"

namespace engine {

class Node;

// Fades and switches a whole subtree: nested groups multiply their alpha and AND their switches,
// up to a group that ignores its parents.
class CanvasGroup : public UIComponent {
 public:
  CanvasGroup() : UIComponent(kCanvasGroup) {}

  float alpha = 1;
  bool interactable = true;    // selectables below take input
  bool blocksRaycasts = true;  // graphics below catch the pointer
  bool ignoreParentGroups = false;

  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // What the enabled groups on `node` and above it add up to.
  static Effect Resolve(const Node& node);
  // `parent` with this group applied beneath it.
  Effect Apply(const Effect& parent) const;
};

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Node;
class RectMask;
class ScrollRect;
class Selectable;

// Base of the UI components. It tells the draw and hit-test walks what a node carries with one
// cast per component, instead of one cast per component and kind.
class UIComponent : public Component {
 public:
  enum Kind : uint8_t {
    kGraphic = 1,
    kCanvasGroup = 2,
    kMask = 4,
    kSelectable = 8,
    kScrollRect = 16,
  };
  uint8_t GetUiKind() const { return uiKind_; }

  // The enabled UI components of one node (the first of each kind).
  struct Parts {
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    Selectable* selectable = nullptr;
    ScrollRect* scroll = nullptr;
  };
  static Parts GetParts(const Node& node);

 protected:
  explicit UIComponent(uint8_t kind) : uiKind_(kind) {}

 private:
  uint8_t uiKind_;
};

}  // namespace engine

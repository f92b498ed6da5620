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
class UIContext;

// Base of the UI components. While enabled, each is entered in the UI context's registry of what
// every node carries, so the per-frame draw and hit-test walks look a node up instead of casting
// each of its components. UI components therefore override OnEnabled and OnDisabled; OnEnable and
// OnDisable keep the registry.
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
  static const Parts& GetParts(const Node& node);

  void OnEnable() final;
  void OnDisable() final;

 protected:
  explicit UIComponent(uint8_t kind) : uiKind_(kind) {}
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  UIContext& GetContext() const;

 private:
  uint8_t uiKind_;
  mutable UIContext* context_ = nullptr;  // the world's, found on first use
};

}  // namespace engine

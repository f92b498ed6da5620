#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

// A shelf that comes to the front when the pointer enters it, so its tooltips draw over the other.
class ShopPanel : public engine::Component, public engine::PointerEnterHandler {
 public:
  void OnPointerEnter(const engine::PointerEvent& event) override;
};

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class ScrollRect;
}

// An entry of a scrolled list: focused with a game controller, it scrolls the list so that it
// stands in view near the top.
class ScrollItem : public engine::Component, public engine::SelectHandler {
 public:
  engine::Ref<engine::Node> rectTransform;  // this node when empty
  engine::Ref<engine::ScrollRect> scrollRect;
  // Where the focused item's top comes to stand, from the top of the list.
  float offset = -90;

  void OnSelect() override;
};

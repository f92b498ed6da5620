#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

// A short bounce of a card when it is hovered or selected.
class CardPop : public engine::Behaviour, public engine::PointerEnterHandler, public engine::SelectHandler {
 public:
  // The node that bounces (this node when empty): a card's face, so that the bounce adds to the
  // card's own growth instead of fighting it for the same scale.
  engine::Ref<engine::Node> rect;
  float transitionTime = 0.2f;
  engine::Tween rotateTween;
  engine::Tween scaleTween;

  void Start() override;
  void Pop();
  void OnPointerEnter(const engine::PointerEvent&) override { Pop(); }
  // Focused by the keyboard or a pad.
  void OnSelect() override { Pop(); }
};

#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

class CardView;
class ActorCard;
class Tooltip;

// Turns pointer presses on a card into drags, and keyboard, pad or screen-reader activations into
// plays. A plain mouse click plays nothing while no pad is connected: mouse and touch users drag.
class CardDrag : public engine::Behaviour,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler,
                 public engine::PointerExitHandler {
 public:
  engine::Ref<engine::Node> button;
  engine::Ref<CardView> cardCore;
  engine::Ref<ActorCard> actorCard;
  std::vector<engine::Ref<Tooltip>> tooltips;
  engine::Ref<engine::Node> container;
  bool dragging = false;
  bool pointerDown = false;
  engine::Vec2 mousePos;
  engine::Vec2 startPos;

  void Start() override;
  void Update() override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  void OnButtonClick();
  void Reset();

 private:
  bool InDragState() const;
  void BeginDrag();
  void HideTooltips();
  engine::Tween resetTween_;
  // The frame a press on the card was let go: the button's click in that frame is the pointer's.
  int64_t releasedFrame_ = -1;
};

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

class CardDrag;

// The sway of a dragged card, the fan of a resting hand and the growth of a hovered card.
class CardVisual : public engine::Behaviour,
                   public engine::PointerEnterHandler,
                   public engine::PointerExitHandler,
                   public engine::SelectHandler,
                   public engine::DeselectHandler {
 public:
  engine::Ref<CardDrag> cardDrag;
  engine::Vec3 movementPos;
  engine::Vec3 movementDelta;
  engine::Vec3 rotationDelta;
  float transitionTime = 0.2f;
  float rotationAmount = 40;
  float rotationSpeed = 20;
  bool mouseOver = false;
  engine::Tween resetTween;
  engine::Tween moveTween;

  void Start() override;
  void FixedUpdate() override;
  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;
  void MoveTo(engine::Vec2 pos);
  // Ends a move under way, as a drag begins; the place the card was going to, else where it is.
  engine::Vec2 StopMove();

 private:
  void Grow(bool withSound);
  engine::Vec2 restingPosition_;
  void Shrink();
};

/*
 * Declares the button's reactions to press and selection, with a separate tween for each so that
 * one can be stopped without the other.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

// A button's press bounce and focus growth.
class ButtonPop : public engine::Behaviour,
                  public engine::PointerDownHandler,
                  public engine::SelectHandler,
                  public engine::DeselectHandler {
 public:
  bool playSound = true;
  // Chooses what triggers the bounce: the button's click when true, the pointer going down when
  // false.
  bool controllerInUse = false;
  engine::Tween punchTween;
  engine::Tween scaleTween;

  void Start() override;
  void AnimatePop();
  void OnPointerDown(const engine::PointerEvent&) override;
  void OnSelect() override;
  void OnDeselect() override;
};

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

// Tilts a hovered card toward the pointer, with a slow idle wobble.
class CardTilt : public engine::Behaviour,
                 public engine::PointerEnterHandler,
                 public engine::PointerExitHandler {
 public:
  // The node that tilts (this node when empty): a card's face, so that the card itself, which
  // catches the pointer, keeps its lean and size.
  engine::Ref<engine::Node> rectTransform;
  float manualTiltAmount = 15;
  float tiltSpeed = 10;
  bool mouseOver = false;

  void FixedUpdate() override;
  void OnPointerEnter(const engine::PointerEvent&) override { mouseOver = true; }
  void OnPointerExit(const engine::PointerEvent&) override { mouseOver = false; }
  // The angle `current` turned toward `target` the shorter way round by `fraction` of the gap.
  static float LerpAngle(float current, float target, float fraction);
};

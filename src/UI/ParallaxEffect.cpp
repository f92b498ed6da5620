#include "UI/ParallaxEffect.h"

#include <cmath>

#include "engine/core/Time.h"

void ParallaxEffect::Start() {
  if (!rectTransform) rectTransform = &GetNode();
  startPosX = rectTransform->anchoredPosition.x;
  // The end lies on the side the layer drifts to, so a layer that starts on that side still
  // drifts the whole way instead of jumping back every frame.
  endPosX = speed >= 0 ? -std::fabs(startPosX) : std::fabs(startPosX);
}

void ParallaxEffect::Update() {
  if (!rectTransform) return;
  float x = rectTransform->anchoredPosition.x - speed * engine::Time::deltaTime();
  const bool passed = speed >= 0 ? x <= endPosX : x >= endPosX;
  if (passed && speed != 0) x = -x;
  rectTransform->anchoredPosition = {x, 0};
}

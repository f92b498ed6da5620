/*
 * Eases a hovered card's x and y angles toward the pointer on each fixed step, and sets the node
 * upright as soon as the hover ends or motion is reduced.
 */
#include "Cards/CardTilt.h"

#include <algorithm>
#include <cmath>

#include "Settings/MotionSettings.h"
#include "Utils/Mouse.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

float CardTilt::LerpAngle(float current, float target, float fraction) {
  // The remainder lies within 360 either way, so one correction is enough: from 350 to 10 the gap
  // is -340, becomes 20, and half of it gives 360.
  float gap = std::fmod(target - current, 360.0f);
  if (gap > 180) gap -= 360;
  if (gap < -180) gap += 360;
  return current + gap * fraction;
}

void CardTilt::FixedUpdate() {
  engine::Node& node = rectTransform ? *rectTransform : GetNode();
  if (!mouseOver || MotionSettings::IsReduced()) {
    node.localEulerAngles = {0, 0, 0};
    return;
  }
  const float t = static_cast<float>(engine::Time::time());
  const engine::Vec2 p = Mouse::GetPosition(GetWorld());
  const engine::Vec2 card = Mouse::ToWorld(node.GetWorldPosition());
  const float tiltX = manualTiltAmount * (card.y - p.y) * 2 + std::sin(t) * 0.2f * manualTiltAmount;
  const float tiltY = manualTiltAmount * (card.x - p.x) + std::cos(t) * 0.2f * manualTiltAmount;
  const float fraction = std::min(1.0f, tiltSpeed * engine::Time::fixedDeltaTime());
  node.localEulerAngles.x = LerpAngle(node.localEulerAngles.x, tiltX, fraction);
  node.localEulerAngles.y = LerpAngle(node.localEulerAngles.y, tiltY, fraction);
}

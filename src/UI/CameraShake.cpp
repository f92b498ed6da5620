/*
 * Shakes the node this component sits on and offers itself to callers through a shared instance.
 */
#include "UI/CameraShake.h"

#include "Settings/MotionSettings.h"
#include "UI/Display.h"
#include "engine/core/Node.h"

CameraShake* CameraShake::instance = nullptr;

void CameraShake::Awake() {
  instance = this;
}

void CameraShake::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void CameraShake::Shake() {
  if (MotionSettings::IsReduced()) return;
  // Counts only shakes that play; reduced motion returns before it.
  ++shakes;
  Display::Shake(engine::Ref<engine::Node>(&GetNode()), 0.3f, 2.0f, 10, 90);
}

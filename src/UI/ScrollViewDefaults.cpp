/*
 * Sets a scroll view's inertia, end behaviour and sensitivity once at Start, chosen by platform.
 */
#include "UI/ScrollViewDefaults.h"

#include "engine/core/Node.h"
#include "engine/platform/Platform.h"
#include "engine/ui/ScrollRect.h"

void ScrollViewDefaults::Start() {
  // An assigned scroll view wins over the one on this node; with neither, nothing is changed.
  if (!scrollRect) scrollRect = GetNode().GetComponent<engine::ScrollRect>();
  if (scrollRect) Apply(*scrollRect, engine::Platform::Get().GetKind());
}

void ScrollViewDefaults::Apply(engine::ScrollRect& scrollRect, engine::PlatformKind platform) {
  using Kind = engine::PlatformKind;
  using Movement = engine::ScrollRect::MovementType;
  switch (platform) {
    case Kind::MacOS:
      scrollRect.inertia = true;
      scrollRect.movementType = Movement::Clamped;
      scrollRect.scrollSensitivity = 1;
      break;
    case Kind::Windows:
      scrollRect.inertia = false;
      scrollRect.movementType = Movement::Clamped;
      scrollRect.scrollSensitivity = 75;
      break;
    case Kind::IOS:
    case Kind::Android:
      scrollRect.inertia = true;
      scrollRect.movementType = Movement::Elastic;
      scrollRect.scrollSensitivity = 1;
      break;
    // Platforms without a case, such as Linux, keep the values the scroll view already has.
    default:
      break;
  }
}

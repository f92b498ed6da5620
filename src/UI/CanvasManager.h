#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

// Shows the desktop or the phone canvas of a scene.
class CanvasManager : public engine::Component {
 public:
  engine::Ref<engine::Node> desktopCanvas;
  engine::Ref<engine::Node> mobileCanvas;

  void Awake() override;
  // The phone layout: Android only, on a long or small screen.
  static bool IsMobile();
};

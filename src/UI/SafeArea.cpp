#include "UI/SafeArea.h"

#include "UI/CanvasManager.h"
#include "engine/platform/Platform.h"

void SafeArea::Start() {
  if (!CanvasManager::IsMobile()) return;
  if (!rect) rect = &GetNode();
  engine::Platform& platform = engine::Platform::Get();
  const float screenHeight = platform.GetScreenSize().y;
  const float canvasHeight = canvas ? canvas->sizeDelta.y : 0;
  if (screenHeight <= 0 || canvasHeight <= 0) return;
  const float pixelsPerUnit = screenHeight / canvasHeight;
  const engine::Rect safe = platform.GetSafeArea();
  // The safe area is in pixels from the bottom of the screen.
  const float topInset = (screenHeight - (safe.min.y + safe.size.y)) / pixelsPerUnit;
  const float bottomInset = safe.min.y / pixelsPerUnit;
  engine::Node& node = *rect;
  if (safeTop && topInset > 0) {
    // The top edge comes down: the rect shrinks, its centre moves down by half as much.
    node.sizeDelta.y -= topInset;
    node.anchoredPosition.y -= topInset * (1 - node.pivot.y);
  }
  if (safeBottom && bottomInset > 0) {
    node.sizeDelta.y -= bottomInset;
    node.anchoredPosition.y += bottomInset * node.pivot.y;
  }
}

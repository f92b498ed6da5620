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
  // A bar of fixed height held to the top or the bottom edge moves whole, clear of the band.
  if (node.anchorMin.y == node.anchorMax.y) {
    if (safeTop && topInset > 0 && node.anchorMin.y >= 1) node.anchoredPosition.y -= topInset;
    if (safeBottom && bottomInset > 0 && node.anchorMax.y <= 0) node.anchoredPosition.y += bottomInset;
    return;
  }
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

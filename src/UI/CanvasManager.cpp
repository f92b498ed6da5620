/*
 * Decides between phone and desktop layout from the platform, the screen's shape and its physical
 * size, and activates the matching canvas.
 */
#include "UI/CanvasManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/platform/Platform.h"

bool CanvasManager::IsMobile() {
  engine::Platform& platform = engine::Platform::Get();
  if (platform.GetKind() != engine::PlatformKind::Android) return false;
  const engine::Vec2 size = platform.GetScreenSize();
  const float longSide = std::max(size.x, size.y);
  const float shortSide = std::min(size.x, size.y);
  // A long screen settles it without the density: 2400 x 1080 gives 2.22.
  if (shortSide > 0 && longSide / shortSide >= 2.0f) return true;
  const float dpi = platform.GetDpi();
  if (dpi <= 0) return false;
  // Pixels over dots per inch give inches: 1920 x 1200 at 240 is 8 by 5, a diagonal of about 9.4,
  // so the desktop canvas is used.
  const float diagonal = std::sqrt((size.x / dpi) * (size.x / dpi) + (size.y / dpi) * (size.y / dpi));
  return diagonal < 7.0f;
}

void CanvasManager::Awake() {
  const bool mobile = IsMobile();
  if (desktopCanvas) desktopCanvas->SetActive(!mobile);
  if (mobileCanvas) mobileCanvas->SetActive(mobile);
}

/*
 * Decides between phone and desktop layout and which way up the phone layout stands. A choice
 * stored in the current world comes first; otherwise the platform and the screen decide.
 * IsPortrait builds on IsMobile, and Awake switches the two canvases by the same answer.
 */
#include "UI/CanvasManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/platform/Platform.h"

bool CanvasManager::IsPhoneScreen(engine::Vec2 pixels, float dpi) {
  const float longSide = std::max(pixels.x, pixels.y);
  const float shortSide = std::min(pixels.x, pixels.y);
  // The shape is tested first because it needs no dpi: 2400 x 1080 has a ratio of 2.22 and counts
  // as a phone even when the dpi is 0.
  if (shortSide > 0 && longSide / shortSide >= 2.0f) return true;
  if (dpi <= 0 || shortSide <= 0) return false;
  // Pixels divided by dpi give inches: 1280 x 720 at 240 dpi is 5.33 x 3, a diagonal of about 6.1,
  // which is under 7 and so a phone.
  const float diagonal = std::sqrt((pixels.x / dpi) * (pixels.x / dpi) + (pixels.y / dpi) * (pixels.y / dpi));
  return diagonal < 7.0f;
}

bool CanvasManager::IsMobile() {
  if (engine::World* world = engine::World::Current())
    if (auto* choice = world->FindService<LayoutChoice>(); choice && choice->layout != LAYOUT::AUTO)
      return choice->layout == LAYOUT::PHONE;
  engine::Platform& platform = engine::Platform::Get();
  const engine::PlatformKind kind = platform.GetKind();
  const bool handheld = kind == engine::PlatformKind::Android ||
                        (kind == engine::PlatformKind::Linux && platform.HasTouchScreen());
  return handheld && IsPhoneScreen(platform.GetScreenSize(), platform.GetDpi());
}

std::optional<CanvasManager::LAYOUT> CanvasManager::ParseLayout(std::string_view name) {
  if (name == "phone") return LAYOUT::PHONE;
  if (name == "desktop") return LAYOUT::DESKTOP;
  if (name == "auto") return LAYOUT::AUTO;
  return std::nullopt;
}

std::optional<CanvasManager::ORIENTATION> CanvasManager::ParseOrientation(std::string_view name) {
  if (name == "portrait") return ORIENTATION::PORTRAIT;
  if (name == "landscape") return ORIENTATION::LANDSCAPE;
  if (name == "auto") return ORIENTATION::AUTO;
  return std::nullopt;
}

bool CanvasManager::IsPortrait(engine::Vec2 windowPixels) {
  if (!IsMobile()) return false;
  if (engine::World* world = engine::World::Current())
    if (auto* choice = world->FindService<LayoutChoice>(); choice && choice->orientation != ORIENTATION::AUTO)
      return choice->orientation == ORIENTATION::PORTRAIT;
  if (engine::Platform::Get().GetKind() == engine::PlatformKind::Android) return true;
  // A square window counts as landscape.
  return windowPixels.y > windowPixels.x;
}

engine::Vec2 CanvasManager::CanvasSize(bool portrait) {
  return portrait ? engine::Vec2{324, 576} : engine::Vec2{576, 324};
}

void CanvasManager::Awake() {
  const bool mobile = IsMobile();
  if (desktopCanvas) desktopCanvas->SetActive(!mobile);
  if (mobileCanvas) mobileCanvas->SetActive(mobile);
}

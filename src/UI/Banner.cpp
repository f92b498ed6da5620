/*
 * Plays the turn banner. Show sets the message and starts Animate, which brings the band in, holds
 * it for a second, takes it out and hides it.
 */
#include "UI/Banner.h"

#include "Settings/MotionSettings.h"
#include "UI/Display.h"
#include "engine/core/World.h"

void Banner::Show(std::string_view message) {
  // An older run left going would fade and hide the band while the new message is still being
  // shown.
  if (running_) StopRoutine(running_);
  Display::Show(banner, true);
  Display::SetText(text, message);
  if (!IsActiveAndEnabled()) return;
  running_ = StartRoutine(Animate());
}

engine::Routine Banner::Animate() {
  // Reduced motion: the banner stands at its full height with its text in place and only fades.
  const bool still = MotionSettings::IsReduced();
  Display::SetAlpha(banner, 0);
  Display::FadeTo(banner, 1, 0.3f);
  if (textRect) textRect->anchoredPosition.x = still ? 0 : 30;
  if (!still) Display::MoveX(textRect, 0, 0.3f);
  if (banner) banner->sizeDelta.y = still ? 68 : 0;
  // The width is passed through unchanged; only the height opens to 68.
  if (banner && !still) Display::SizeTo(banner, {banner->sizeDelta.x, 68}, 0.2f);
  co_await engine::Wait(0.3);
  co_await engine::Wait(1.0);
  Display::FadeTo(banner, 0, 0.3f);
  if (!still) Display::MoveX(textRect, -30, 0.3f);
  if (banner && !still) Display::SizeTo(banner, {banner->sizeDelta.x, 0}, 0.3f);
  co_await engine::Wait(0.3);
  Display::Show(banner, false);
}

/*
 * Sends the flock off once. Fly swaps the sitting bird for the flying ones and starts a tween for
 * each, then HideLater clears them away.
 */
#include "UI/Bird.h"

#include <cmath>

#include "UI/Display.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

void Bird::Fly() {
  if (flown) return;
  flown = true;
  Display::Show(staticBird, false);
  auto& tweens = GetWorld().GetService<engine::TweenManager>();
  for (const engine::Ref<engine::Node>& bird : animatedBird) {
    if (!bird) continue;
    bird->SetActive(true);
    // Only the sideways goal is random; the height is shared, so a draw of -100 ends at (-100,
    // 230).
    const int a = engine::Random::Presentation().Range(-230, 230);
    tweens.MoveAnchored(*bird, {static_cast<float>(a), 230}, 1.5f).SetEase(engine::Ease::InSine);
    // The drawing faces right; a bird flying to the right is mirrored to face left, as drawn.
    bird->localScale.x = (a > 0 ? -1.0f : 1.0f) * std::fabs(bird->localScale.x);
  }
  if (IsActiveAndEnabled()) StartRoutine(HideLater());
}

engine::Routine Bird::HideLater() {
  // Two seconds outlast the 1.5-second flight, so no bird vanishes on its way.
  co_await engine::Wait(2);
  for (const engine::Ref<engine::Node>& bird : animatedBird) Display::Show(bird, false);
}

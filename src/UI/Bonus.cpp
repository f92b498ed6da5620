/*
 * Shows a value on a coloured box: Show resets the node and starts Animate, which pops it in,
 * holds it and fades it out.
 */
#include "UI/Bonus.h"

#include "UI/Display.h"
#include "engine/core/World.h"

void Bonus::Show(std::string_view text, std::string_view colour) {
  if (running_) StopRoutine(running_);
  Display::SetText(bonusText, text);
  // A colour outside these four leaves the present sprite in place.
  if (colour == "red") Display::SetSprite(image, redBox);
  if (colour == "blue") Display::SetSprite(image, blueBox);
  if (colour == "green") Display::SetSprite(image, greenBox);
  if (colour == "yellow") Display::SetSprite(image, yellowBox);
  engine::Ref<engine::Node> self(&GetNode());
  // Tweens of an earlier showing must end before the reset, or they would overwrite it; a punch
  // cut short may have left the node scaled or turned.
  Display::Kill(self);
  Display::SetAlpha(self, 0);
  GetNode().localScale = {1, 1, 1};
  GetNode().localEulerAngles = {};
  if (!IsActiveAndEnabled()) return;
  running_ = StartRoutine(Animate());
}

engine::Routine Bonus::Animate() {
  engine::Ref<engine::Node> self(&GetNode());
  Display::FadeTo(self, 1, 0.2f);
  Display::PunchRotation(self, 40, 0.2f, 20, 1);
  Display::PunchScale(self, {1.1f, 1.1f, 1}, 0.2f, 20, 1);
  co_await engine::Wait(0.2);
  co_await engine::Wait(0.7);
  Display::FadeTo(self, 0, 0.2f);
  if (destroyAfterAnimation) {
    // Lets the fade finish before the node goes.
    co_await engine::Wait(0.2);
    GetWorld().Destroy(GetNode());
  }
}

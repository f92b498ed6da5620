/*
 * Plays a bounce on a press and a slight growth while the button is selected. Presses arrive by
 * two routes, the click listener and the pointer handler, and controllerInUse decides which one
 * answers.
 */
#include "UI/ButtonPop.h"

#include "AudioManager/AudioManager.h"
#include "UI/CanvasManager.h"
#include "UI/Display.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

void ButtonPop::Start() {
  if (auto* button = GetNode().GetComponent<engine::Button>())
    button->onClick.AddListener([this] {
      // Pointer presses already bounce in OnPointerDown, so one press does not bounce twice.
      if (controllerInUse) AnimatePop();
    });
}

void ButtonPop::AnimatePop() {
  if (playSound) AudioManager::PlaySound("Button");
  punchTween.Kill();
  punchTween = Display::PunchScale(engine::Ref<engine::Node>(&GetNode()), {-0.05f, -0.05f, 0}, 0.2f, 10, 1);
}

void ButtonPop::OnPointerDown(const engine::PointerEvent&) {
  if (!controllerInUse) AnimatePop();
}

void ButtonPop::OnSelect() {
  // A selection made while the pointer is down gets no growth, as the press has its own bounce.
  if (CanvasManager::IsMobile() || GetWorld().GetService<engine::EventSystem>().IsPointerDown()) return;
  scaleTween.Kill();
  scaleTween = Display::ScaleTo(engine::Ref<engine::Node>(&GetNode()), 1.05f, 0.1f);
}

void ButtonPop::OnDeselect() {
  if (CanvasManager::IsMobile()) return;
  scaleTween.Kill();
  // Returns to full size at once, with no tween.
  GetNode().localScale = {1, 1, 1};
}

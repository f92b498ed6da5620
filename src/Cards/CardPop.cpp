/*
 * Plays a sound and a short tilt and swell on the card, and on mobile clears the button's selected
 * sprite at start.
 */
#include "Cards/CardPop.h"

#include "AudioManager/AudioManager.h"
#include "UI/CanvasManager.h"
#include "UI/Display.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"

void CardPop::Start() {
  if (CanvasManager::IsMobile())
    if (auto* button = GetNode().GetComponent<engine::Button>()) button->spriteState.selectedSprite.clear();
}

void CardPop::Pop() {
  // Ends a bounce still running before the pose is reset, so quick repeats start level and at full
  // size.
  rotateTween.Kill();
  scaleTween.Kill();
  engine::Node& node = rect ? *rect : GetNode();
  node.localEulerAngles = {0, 0, 0};
  node.localScale = {1, 1, 1};
  AudioManager::PlaySound("Card", true);
  engine::Ref<engine::Node> self(&node);
  rotateTween = Display::PunchRotation(self, 2.5f, transitionTime, 20, 1);
  scaleTween = Display::PunchScale(self, {0.1f, 0.1f, 0}, transitionTime, 10, 1);
}

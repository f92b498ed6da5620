/*
 * Moves and turns a hand card: FixedUpdate sways it while dragged and fans it at rest, hover or
 * focus scales it up, and MoveTo slides it to its place. The `mouseOver` flag ties these together,
 * since a hovered card is left out of the fan and ignores focus changes.
 */
#include "Cards/CardVisual.h"

#include <algorithm>

#include "AudioManager/AudioManager.h"
#include "Cards/CardDrag.h"
#include "Player/PlayerState.h"
#include "Settings/MotionSettings.h"
#include "UI/CanvasManager.h"
#include "UI/Display.h"
#include "Utils/Mouse.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"

void CardVisual::Start() {
  if (CanvasManager::IsMobile())
    if (auto* button = GetNode().GetComponent<engine::Button>()) button->spriteState.selectedSprite.clear();
}

void CardVisual::FixedUpdate() {
  engine::Node& node = GetNode();
  const engine::Vec2 p = Mouse::ToWorld(node.GetWorldPosition());
  const engine::Vec3 position{p.x, p.y, 0};
  const bool dragging = cardDrag && cardDrag->dragging;
  if (MotionSettings::IsReduced()) {
    // Upright whether dragged or resting: no sway and no fan.
    if (dragging || !mouseOver) node.localEulerAngles = {0, 0, 0};
  } else if (dragging) {
    const float dt = engine::Time::fixedDeltaTime();
    const float follow = std::clamp(25 * dt, 0.0f, 1.0f);
    const engine::Vec3 moved = position - movementPos;
    // Two smoothings in a row. With a step of 0.02, follow is 0.5 and turn 0.4, so from rest a
    // move of 1 to the right gives a delta of 0.5 and a turn of 0.5 * 40 * 0.4 = 8 degrees.
    movementDelta = movementDelta + (moved - movementDelta) * follow;
    const float turn = std::clamp(rotationSpeed * dt, 0.0f, 1.0f);
    rotationDelta = rotationDelta + (movementDelta * rotationAmount - rotationDelta) * turn;
    node.localEulerAngles.z = std::clamp(rotationDelta.x, -60.0f, 60.0f);
  } else if (!mouseOver) {
    node.localEulerAngles = {0, 0, -0.5f * p.x};
  }
  // Kept up to date outside drags too, so the first dragged step measures one step of movement and
  // not a jump from an old place.
  movementPos = position;
}

void CardVisual::Grow(bool withSound) {
  if (withSound) AudioManager::PlaySound("Card", true);
  engine::Ref<engine::Node> self(&GetNode());
  Display::PunchRotation(self, 2.5f, transitionTime, 20, 1);
  Display::ScaleTo(self, 1.1f, transitionTime).SetEase(engine::Ease::OutBack);
}

void CardVisual::Shrink() {
  Display::ScaleTo(engine::Ref<engine::Node>(&GetNode()), 1, transitionTime).SetEase(engine::Ease::OutBack);
}

void CardVisual::OnPointerEnter(const engine::PointerEvent&) {
  mouseOver = true;
  // The flag is set first, so the hover still counts while an active card holds back the growth.
  if (PlayerState::instance && PlayerState::instance->GetActiveCard()) return;
  Grow(true);
}

void CardVisual::OnPointerExit(const engine::PointerEvent&) {
  mouseOver = false;
  Shrink();
}

// A selection is the keyboard's or the pad's focus; a pointer's hover has its own enter and exit.
void CardVisual::OnSelect() {
  if (!mouseOver) Grow(true);
}

void CardVisual::OnDeselect() {
  if (!mouseOver) Shrink();
}

void CardVisual::MoveTo(engine::Vec2 pos) {
  moveTween.Kill();
  restingPosition_ = pos;
  // A card held by the player stays under the pointer; its new place is where it goes back to.
  if (cardDrag && cardDrag->dragging) {
    cardDrag->startPos = pos;
    return;
  }
  moveTween = Display::MoveTo(engine::Ref<engine::Node>(&GetNode()), pos, 0.3f);
}

engine::Vec2 CardVisual::StopMove() {
  // Must be read before Kill, which ends the tween. A card caught halfway reports its destination,
  // not the point it had reached.
  const bool moving = moveTween.IsActive();
  moveTween.Kill();
  return moving ? restingPosition_ : GetNode().anchoredPosition;
}

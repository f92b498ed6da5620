#include "Cards/CardDrag.h"

#include "Cards/CardView.h"
#include "Cards/CardVisual.h"
#include "Controller/InputGroup.h"
#include "Player/ActorCard.h"
#include "Player/PlayerState.h"
#include "States/StartState.h"
#include "UI/Display.h"
#include "UI/Tooltip.h"
#include "Utils/Mouse.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"

void CardDrag::Start() {
  // Without a separate button the card's own node takes the click.
  Display::OnClick(button ? button : engine::Ref<engine::Node>(&GetNode()), [this] { OnButtonClick(); });
}

bool CardDrag::InDragState() const {
  return (PlayerState::instance && PlayerState::instance->IsActive()) ||
         (StartState::instance && StartState::instance->IsActive());
}

void CardDrag::HideTooltips() {
  for (auto& tooltip : tooltips)
    if (tooltip) tooltip->Hide();
  if (cardCore) cardCore->HideTooltip();
  if (actorCard) actorCard->HideTooltips();
}

void CardDrag::OnPointerDown(const engine::PointerEvent&) {
  pointerDown = true;
  mousePos = Mouse::GetPosition(GetWorld());
}

void CardDrag::BeginDrag() {
  if (!InDragState()) return;
  dragging = true;
  // A slide to a new place in the hand (or back from an earlier drag) would pull the card from
  // under the pointer: it ends here, and the card goes back to that place if it is let go.
  resetTween_.Kill();
  auto* visual = GetNode().GetComponent<CardVisual>();
  startPos = visual ? visual->StopMove() : GetNode().anchoredPosition;
  auto* group = GetNode().GetComponent<engine::CanvasGroup>();
  if (!group) group = &GetNode().AddComponent<engine::CanvasGroup>();
  group->interactable = false;
  group->blocksRaycasts = false;
  HideTooltips();
  if (actorCard) {
    actorCard->OnDragStart();
  } else if (cardCore) {
    cardCore->OnDragStart();
  }
}

void CardDrag::Update() {
  const engine::Vec2 pointer = Mouse::GetPosition(GetWorld());
  if (!dragging && pointerDown) {
    const engine::Vec2 d = pointer - mousePos;
    // Compares squares to avoid a root: the drag needs more than 0.5 units of movement, so 0.5 is
    // still a click and 0.6 (0.36) is a drag.
    if (d.x * d.x + d.y * d.y > 0.25f) BeginDrag();
  }
  if (!dragging) return;
  engine::Node& node = GetNode();
  node.SetWorldPosition(Mouse::ToCanvas({pointer.x, pointer.y + 1}));
  // If both states end in mid-drag, the card goes back without waiting for the pointer to be
  // released.
  if (!InDragState()) Reset();
}

void CardDrag::OnPointerUp(const engine::PointerEvent&) {
  pointerDown = false;
  releasedFrame_ = GetWorld().GetTime().frameCount;
  if (!dragging) return;
  bool keep = false;
  if (actorCard) {
    keep = actorCard->OnDragEnd();
  } else if (cardCore) {
    keep = cardCore->OnDragEnd();
  }
  if (!keep) Reset();
}

void CardDrag::Reset() {
  dragging = false;
  if (auto* group = GetNode().GetComponent<engine::CanvasGroup>()) {
    group->interactable = true;
    group->blocksRaycasts = true;
  }
  // An earlier return still under way would pull on the same node, so it is stopped first.
  resetTween_.Kill();
  resetTween_ = Display::MoveTo(engine::Ref<engine::Node>(&GetNode()), startPos, 0.3f);
}

void CardDrag::OnPointerExit(const engine::PointerEvent&) {
  HideTooltips();
}

void CardDrag::OnButtonClick() {
  // Asked live: a pad plugged in or pulled out mid-battle changes how cards are played at once.
  // Enter or Space on a focused card comes from a player without a pointer, so it plays too.
  const bool byPointer = releasedFrame_ == GetWorld().GetTime().frameCount;
  if (byPointer && !InputGroup::HasController(GetWorld()) && !engine::ScreenReader::Get().IsActive()) return;
  HideTooltips();
  if (actorCard) {
    actorCard->HandleClick();
  } else if (cardCore) {
    cardCore->HandleClick();
  }
}

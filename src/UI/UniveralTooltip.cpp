/*
 * Shows a shared tooltip at a point or beside a node. Show and ShowBeside set the text and hand
 * Appear a function that places the box on the asked side or the opposite one; Appear sizes the
 * box, picks the side, shifts it into the canvas and then makes it visible. running_ holds that
 * routine, so a newer call or Hide can stop it.
 */
#include "UI/UniveralTooltip.h"

#include <algorithm>

#include "UI/CanvasManager.h"
#include "UI/Display.h"
#include "UI/Tooltip.h"
#include "engine/core/World.h"

UniveralTooltip* UniveralTooltip::instance = nullptr;

void UniveralTooltip::Awake() {
  instance = this;
  GetNode().drawOnTop = true;
}

void UniveralTooltip::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void UniveralTooltip::Show(std::string_view message, engine::Vec2 worldPosition, bool flipped) {
  if (running_) StopRoutine(running_);
  Display::SetText(text, Tooltip::Trimmed(message));
  if (!IsActiveAndEnabled()) return;
  running_ = StartRoutine(Appear([this, worldPosition, flipped](bool asked) {
    // Appear passes true for the side the caller wanted and false for the opposite one.
    const bool side = asked ? flipped : !flipped;
    engine::Node& box = GetNode();
    const float dx = CanvasManager::IsMobile() ? 74.0f : 84.0f;
    box.SetWorldPosition(worldPosition);
    // The offsets add to the position just set, so SetWorldPosition must come first, on each try.
    box.anchoredPosition.x += side ? dx : -dx;
    box.anchoredPosition.y += 26;
    Face(side);
  }));
}

void UniveralTooltip::ShowBeside(std::string_view message, engine::Node& beside, bool right) {
  if (running_) StopRoutine(running_);
  Display::SetText(text, Tooltip::Trimmed(message));
  if (!IsActiveAndEnabled()) return;
  beside_ = &beside;
  running_ = StartRoutine(Appear([this, right](bool asked) {
    // Placing happens a frame or more after the call, so the node may be gone by then; the box
    // then stays where it was.
    const engine::Node* next = beside_.Get();
    if (!next) return;
    const bool side = asked ? right : !right;
    engine::Node& box = GetNode();
    const engine::Rect by = Tooltip::CanvasBounds(*next);
    const float half = box.sizeDelta.x / 2;
    // Half the box's width is added because x is for its middle: beside an edge at 300, a box 100
    // wide goes to 350 plus kGap.
    const float x = side ? by.max().x + kGap + half : by.min.x - kGap - half;
    box.SetWorldPosition({x, by.min.y + by.size.y / 2});
    Face(side);
  }));
}

void UniveralTooltip::Face(bool right) {
  // The box's sprite points toward what it explains; its text is turned back to read.
  GetNode().localScale.x = right ? -1.0f : 1.0f;
  if (text) text->localScale.x = right ? -1.0f : 1.0f;
}

engine::Routine UniveralTooltip::Appear(std::function<void(bool)> place) {
  // The height is read a frame after the text was set, when the new text has been laid out.
  co_await engine::NextFrame();
  engine::Node& box = GetNode();
  box.sizeDelta.y = Tooltip::HeightFor(text.Get(), verticalPadding);
  place(true);
  const float asked = Tooltip::Overflow(box);
  if (asked > 0) {
    place(false);
    // The other side must be strictly better: 30 units outside on both sides returns the box to
    // the asked one.
    if (Tooltip::Overflow(box) >= asked) place(true);
  }
  Tooltip::KeepInCanvas(box);
  co_await engine::NextFrame();
  Display::SetAlpha(engine::Ref<engine::Node>(&box), 1);
}

void UniveralTooltip::Hide() {
  // An Appear still waiting would otherwise turn the box visible again after it was hidden.
  if (running_) StopRoutine(running_);
  running_ = {};
  Display::SetText(text, "");
  Display::SetAlpha(engine::Ref<engine::Node>(&GetNode()), 0);
}

bool UniveralTooltip::IsShown() const {
  return Display::GetAlpha(engine::Ref<engine::Node>(&GetNode())) > 0;
}

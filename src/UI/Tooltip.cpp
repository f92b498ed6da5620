#include "UI/Tooltip.h"

#include <algorithm>

#include "UI/Display.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

float Tooltip::HeightFor(const engine::Node* text, float padding) {
  const auto* label = text ? text->GetComponent<engine::Text>() : nullptr;
  if (!label || label->GetText().empty()) return padding;
  return label->GetPreferredHeight() + padding;
}

std::string_view Tooltip::Trimmed(std::string_view message) {
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.remove_suffix(1);
  return message;
}

engine::Rect Tooltip::CanvasBounds(const engine::Node& box) {
  const engine::Affine2 m = box.GetWorldMatrix();
  const engine::Rect r = box.GetLocalRect();
  const engine::Vec2 corners[4] = {m.Apply(r.min), m.Apply({r.max().x, r.min.y}), m.Apply(r.max()),
                                   m.Apply({r.min.x, r.max().y})};
  engine::Vec2 lo = corners[0], hi = corners[0];
  for (const engine::Vec2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo, hi - lo};
}

namespace {

// The shift along one axis that brings [lo, hi] inside [0, size]; centred when it is too big.
float ShiftInto(float lo, float hi, float size) {
  if (hi - lo >= size) return size / 2 - (lo + hi) / 2;
  if (lo < 0) return -lo;
  if (hi > size) return size - hi;
  return 0;
}

}  // namespace

float Tooltip::Overflow(const engine::Node& box) {
  const engine::Rect r = CanvasBounds(box);
  const engine::Vec2 canvas = box.GetWorld().GetCanvasSize();
  return std::max(0.0f, -r.min.x) + std::max(0.0f, r.max().x - canvas.x) + std::max(0.0f, -r.min.y) +
         std::max(0.0f, r.max().y - canvas.y);
}

void Tooltip::KeepInCanvas(engine::Node& box) {
  const engine::Rect r = CanvasBounds(box);
  const engine::Vec2 canvas = box.GetWorld().GetCanvasSize();
  const engine::Vec2 shift{ShiftInto(r.min.x, r.max().x, canvas.x), ShiftInto(r.min.y, r.max().y, canvas.y)};
  if (shift.x == 0 && shift.y == 0) return;
  // The box is placed in its parent's units, which the parent may scale or turn.
  const engine::Node* parent = box.GetParent();
  box.anchoredPosition += parent ? parent->GetWorldMatrix().Inverse().ApplyVector(shift) : shift;
}

void Tooltip::Awake() {
  // A tooltip shows over the cards beside its own and over the rest of the screen.
  GetNode().drawOnTop = true;
}

void Tooltip::Start() {
  // Recorded once, because Appear later moves the box to xx or -xx. Show calls Start itself if it
  // comes first.
  if (!started_) xx = GetNode().anchoredPosition.x;
  started_ = true;
}

void Tooltip::Show(std::string_view message, bool flipped) {
  if (!started_) Start();
  if (running_) StopRoutine(running_);
  shown_ = false;
  Display::SetText(text, Trimmed(message));
  if (!IsActiveAndEnabled()) return;
  running_ = StartRoutine(Appear(flipped));
}

engine::Routine Tooltip::Appear(bool flipped) {
  co_await engine::NextFrame();
  engine::Node& box = GetNode();
  box.sizeDelta.y = HeightFor(text.Get(), verticalPadding);
  const engine::Vec2 home = box.anchoredPosition;
  auto place = [&](bool side) {
    box.anchoredPosition = {side ? -xx : xx, home.y};
    box.localScale.x = side ? -1.0f : 1.0f;
    if (text) text->localScale.x = side ? -1.0f : 1.0f;
  };
  place(flipped);
  // A side that runs off the canvas gives way to the other side when that one fits better; what
  // is still outside is shifted in.
  const float asked = Overflow(box);
  if (asked > 0) {
    place(!flipped);
    if (Overflow(box) >= asked) place(flipped);
  }
  KeepInCanvas(box);
  Display::SetInteractable(raycastGroup, true);
  Display::SetRaycastTarget(raycastGroup, true);
  co_await engine::NextFrame();
  Display::SetAlpha(engine::Ref<engine::Node>(&box), 1);
  shown_ = true;
}

void Tooltip::LateUpdate() {
  // The card under it still grows, leans and sways while it is shown: after this frame's moves,
  // the box is brought back inside.
  if (shown_) KeepInCanvas(GetNode());
}

void Tooltip::Hide() {
  shown_ = false;
  if (running_) StopRoutine(running_);
  running_ = {};
  Display::SetText(text, "");
  Display::SetAlpha(engine::Ref<engine::Node>(&GetNode()), 0);
  Display::SetInteractable(raycastGroup, false);
  Display::SetRaycastTarget(raycastGroup, false);
}

bool Tooltip::IsShown() const {
  return Display::GetAlpha(engine::Ref<engine::Node>(&GetNode())) > 0;
}

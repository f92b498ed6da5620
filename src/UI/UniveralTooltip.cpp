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
  Display::SetText(text, message);
  if (!IsActiveAndEnabled()) return;
  running_ = StartRoutine(Appear(worldPosition, flipped));
}

engine::Routine UniveralTooltip::Appear(engine::Vec2 worldPosition, bool flipped) {
  co_await engine::NextFrame();
  engine::Node& box = GetNode();
  box.sizeDelta.y = std::max(40.0f, Tooltip::HeightFor(Tooltip::CountLines(text.Get()), verticalPadding));
  const float dx = CanvasManager::IsMobile() ? 74.0f : 84.0f;
  auto place = [&](bool side) {
    box.SetWorldPosition(worldPosition);
    box.anchoredPosition.x += side ? dx : -dx;
    box.anchoredPosition.y += 26;
    box.localScale.x = side ? -1.0f : 1.0f;
    if (text) text->localScale.x = side ? -1.0f : 1.0f;
  };
  place(flipped);
  const float asked = Tooltip::Overflow(box);
  if (asked > 0) {
    place(!flipped);
    if (Tooltip::Overflow(box) >= asked) place(flipped);
  }
  Tooltip::KeepInCanvas(box);
  co_await engine::NextFrame();
  Display::SetAlpha(engine::Ref<engine::Node>(&box), 1);
}

void UniveralTooltip::Hide() {
  if (running_) StopRoutine(running_);
  running_ = {};
  Display::SetText(text, "");
  Display::SetAlpha(engine::Ref<engine::Node>(&GetNode()), 0);
}

bool UniveralTooltip::IsShown() const {
  return Display::GetAlpha(engine::Ref<engine::Node>(&GetNode())) > 0;
}

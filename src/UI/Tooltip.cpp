/*
 * Shows a tooltip in steps spread over frames: Show sets the text, and Appear sizes and places the
 * box before making it visible. The handle running_ lets a new Show or a Hide cancel an appearance
 * still under way.
 */
#include "UI/Tooltip.h"

#include <algorithm>

#include "UI/Display.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

int Tooltip::CountLines(const engine::Node* text) {
  if (!text) return 0;
  const auto* label = text->GetComponent<engine::Text>();
  if (!label || label->GetText().empty()) return 0;
  return label->GetLineCount();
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
  Display::SetText(text, message);
  if (!IsActiveAndEnabled()) return;
  running_ = StartRoutine(Appear(flipped));
}

engine::Routine Tooltip::Appear(bool flipped) {
  // Gives the label a frame with its new text before the lines are counted.
  co_await engine::NextFrame();
  engine::Node& box = GetNode();
  // Example: three lines with padding 20 give 3 * 12.25 + 20 = 56.75.
  box.sizeDelta.y = HeightFor(CountLines(text.Get()), verticalPadding);
  box.anchoredPosition.x = flipped ? -xx : xx;
  box.localScale.x = flipped ? -1.0f : 1.0f;
  // Mirroring the text inside the mirrored box makes it readable again.
  if (text) text->localScale.x = flipped ? -1.0f : 1.0f;
  Display::SetInteractable(raycastGroup, true);
  Display::SetRaycastTarget(raycastGroup, true);
  co_await engine::NextFrame();
  Display::SetAlpha(engine::Ref<engine::Node>(&box), 1);
}

void Tooltip::Hide() {
  // Otherwise a pending Appear could bring the box back after hiding.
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

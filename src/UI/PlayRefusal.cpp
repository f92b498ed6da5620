/*
 * Shows a message at full opacity, holds it for showSeconds and then fades it out, each new
 * message starting the cycle afresh.
 */
#include "UI/PlayRefusal.h"

#include "UI/Display.h"
#include "engine/core/World.h"

PlayRefusal* PlayRefusal::instance = nullptr;

void PlayRefusal::Awake() {
  instance = this;
}

void PlayRefusal::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void PlayRefusal::Show(std::string_view message) {
  // Both stages of an earlier message are ended, the wait and the fade; either would otherwise
  // hide the new message too early.
  if (running_) StopRoutine(running_);
  running_ = {};
  fade_.Kill();
  Display::SetText(text, message);
  const engine::Ref<engine::Node> self(&GetNode());
  Display::SetAlpha(self, 1);
  if (IsActiveAndEnabled()) running_ = StartRoutine(FadeAway());
}

bool PlayRefusal::IsShown() const {
  return Display::GetAlpha(engine::Ref<engine::Node>(&GetNode())) > 0;
}

engine::Routine PlayRefusal::FadeAway() {
  co_await engine::Wait(showSeconds);
  fade_ = Display::FadeTo(engine::Ref<engine::Node>(&GetNode()), 0, fadeSeconds);
}

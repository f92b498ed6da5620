/*
 * Fades a row of panels out when a scene starts and back in when it is left. Start runs Enter,
 * whose HideLater hides the container after kDuration; Exit begins the load, brings the panels
 * back, and ActivateLater lets the loaded scene take over after the same time. leaving_ is set
 * once a load exists and blocks a second Exit.
 */
#include "UI/SceneTransition.h"

#include "Settings/MotionSettings.h"
#include "UI/Display.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/ui/EventSystem.h"

SceneTransition* SceneTransition::instance = nullptr;

void SceneTransition::Awake() {
  instance = this;
}

void SceneTransition::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void SceneTransition::Start() {
  // Drawn above whatever the scene added after it.
  GetNode().SetAsLastSibling();
  Enter();
}

engine::Vec2 SceneTransition::PanelSize() const {
  const engine::Vec2 area = rectTransform ? rectTransform->GetSize() : GetNode().GetSize();
  // An empty list counts as one panel, so PanelSize does not divide by zero.
  const float n = panels.empty() ? 1.0f : static_cast<float>(panels.size());
  return {area.x / n, area.y};
}

float SceneTransition::PanelX(size_t index) const {
  const float half = static_cast<float>(panels.size() / 2);
  // With 6 panels on an area 1200 wide, each is 200 wide and half is 3, so the positions run from
  // -500 to 500.
  return PanelSize().x * (static_cast<float>(index) - half + 0.5f);
}

void SceneTransition::Enter() {
  Display::Show(container, true);
  Display::Show(blocker, false);
  const engine::Vec2 size = PanelSize();
  for (size_t i = 0; i < panels.size(); ++i) {
    const engine::Ref<engine::Node>& panel = panels[i];
    if (!panel) continue;
    Display::Kill(panel);
    panel->sizeDelta = size;
    panel->anchoredPosition = {PanelX(i), 0};
    Display::SetAlpha(panel, 1);
    // Panels start at 0, 0.03, 0.06 seconds and so on. With 11 of them the last ends at 0.3 + 0.1
    // = 0.4, which is just kDuration; a longer row or delay needs a longer kDuration.
    const float wait = delay * static_cast<float>(i);
    // Real time: a paused game still changes scene.
    Display::FadeTo(panel, 0, kPanelSeconds).SetDelay(wait).SetUnscaled();
    // Reduced motion: the panels only fade; they do not shrink away.
    if (!MotionSettings::IsReduced())
      Display::SizeTo(panel, {0, 0}, kPanelSeconds).SetDelay(wait).SetUnscaled();
  }
  if (IsActiveAndEnabled()) StartRoutine(HideLater());
}

engine::Routine SceneTransition::HideLater() {
  co_await engine::WaitRealtime(kDuration);
  if (!leaving_) Display::Show(container, false);
}

void SceneTransition::Exit(std::string_view sceneName) {
  if (leaving_) return;
  auto load = GetWorld().GetService<engine::SceneManager>().LoadAsync(sceneName);
  // Returning before leaving_ is set keeps the screen usable and lets a later Exit try again.
  if (!load) return;
  leaving_ = true;
  destination_ = sceneName;
  // Ends a HideLater still waiting from Enter, which belongs to uncovering and not to this cover.
  StopAllRoutines();
  engine::ScreenReader::Get().SetFocus(nullptr);
  GetWorld().GetService<engine::EventSystem>().SetSelected(nullptr);
  Display::Show(container, true);
  Display::Show(blocker, true);
  const engine::Vec2 size = PanelSize();
  for (size_t i = 0; i < panels.size(); ++i) {
    const engine::Ref<engine::Node>& panel = panels[i];
    if (!panel) continue;
    Display::Kill(panel);
    panel->anchoredPosition = {PanelX(i), 0};
    const float wait = delay * static_cast<float>(i);
    Display::FadeTo(panel, 1, kPanelSeconds).SetDelay(wait).SetUnscaled();
    if (MotionSettings::IsReduced()) {
      // With no size tween here, the panel needs its full size at once, since Enter may have
      // shrunk it to nothing.
      panel->sizeDelta = size;
    } else {
      Display::SizeTo(panel, size, kPanelSeconds).SetDelay(wait).SetUnscaled();
    }
  }
  if (IsActiveAndEnabled()) {
    // The routine's parameter shares ownership of the load, so it lives through the wait.
    StartRoutine(ActivateLater(std::move(load)));
  } else {
    // No routine is started on an inactive component, so the scene is released without waiting for
    // the cover.
    load->allowSceneActivation = true;
  }
}

engine::Routine SceneTransition::ActivateLater(std::shared_ptr<engine::SceneLoad> load) {
  co_await engine::WaitRealtime(kDuration);
  load->allowSceneActivation = true;
}

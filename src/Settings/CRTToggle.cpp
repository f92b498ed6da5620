/*
 * Flips the stored CRT flag on a press, then hands the new value to the renderer, the button and
 * the save file in that order.
 */
#include "Settings/CRTToggle.h"

#include "Data/SaveData.h"
#include "Settings/ToggleButton.h"
#include "UI/Display.h"
#include "Utils/SaveSystem.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"

void CRTToggle::Start() {
  // Checked once, at start: a reader switched on later leaves the switch visible until the next
  // start.
  if (engine::ScreenReader::Get().IsActive()) {
    GetNode().SetActive(false);
    return;
  }
  if (!saveData || !toggleButton) return;
  toggleButton->ShowState(saveData->settings.crtOn);
  Display::OnClick(engine::Ref<engine::Node>(&toggleButton->GetNode()), [this] { Toggle(); });
}

void CRTToggle::Toggle() {
  if (!saveData) return;
  auto& settings = saveData->settings;
  settings.crtOn = !settings.crtOn;
  Renderer().SetCrtEnabled(settings.crtOn);
  if (toggleButton) toggleButton->UpdateState(settings.crtOn);
  SaveSystem().SaveSettings(settings);
}

void CRTToggle::Apply(engine::World& world, bool on) {
  world.GetService<engine::RenderSettings>().SetCrtEnabled(on);
}

// A renderer set by the scene wins over the world's service; Apply goes to the service directly.
engine::RenderSettings& CRTToggle::Renderer() const {
  return rendererData ? *rendererData : GetWorld().GetService<engine::RenderSettings>();
}

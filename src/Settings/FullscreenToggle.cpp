/*
 * Keeps the stored fullscreen setting, the window and the switch in step. Toggle changes the
 * setting and asks the window to follow; in the other direction the callback set by Apply stores
 * the window's changes, and Update brings the switch in line.
 */
#include "Settings/FullscreenToggle.h"

#include "Data/SaveData.h"
#include "Settings/ToggleButton.h"
#include "UI/Display.h"
#include "Utils/SaveSystem.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"

void FullscreenToggle::Start() {
  if (!saveData || !toggleButton) return;
  toggleButton->ShowState(saveData->settings.fullscreen);
  Display::OnClick(engine::Ref<engine::Node>(&toggleButton->GetNode()), [this] { Toggle(); });
}

void FullscreenToggle::Update() {
  // F11 or Alt+Enter while the settings are open.
  if (saveData && toggleButton && toggleButton->IsOn() != saveData->settings.fullscreen)
    toggleButton->ShowState(saveData->settings.fullscreen);
}

void FullscreenToggle::Toggle() {
  if (!saveData) return;
  GameSettings& settings = saveData->settings;
  settings.fullscreen = !settings.fullscreen;
  // The request carries the stored window size along with the mode, just as Apply does.
  GetWorld().GetService<engine::RenderSettings>().RequestWindow(
      {settings.fullscreen, settings.windowWidth, settings.windowHeight});
  if (toggleButton) toggleButton->UpdateState(settings.fullscreen);
  SaveSystem().SaveSettings(settings);
}

void FullscreenToggle::Apply(engine::World& world, SaveData& saveData) {
  auto& display = world.GetService<engine::RenderSettings>();
  const GameSettings& settings = saveData.settings;
  display.RequestWindow({settings.fullscreen, settings.windowWidth, settings.windowHeight});
  SaveData* save = &saveData;  // lives as long as the program
  // Stores the size together with the mode, so the next Toggle or Apply asks for the size last
  // reported here.
  display.onWindowChanged = [save](const engine::RenderSettings::WindowChoice& choice) {
    GameSettings& stored = save->settings;
    stored.fullscreen = choice.fullscreen;
    stored.windowWidth = choice.width;
    stored.windowHeight = choice.height;
    SaveSystem().SaveSettings(stored);
  };
}

/*
 * Fills one battle box from the run's wave list and starts its battle when the button is clicked.
 * Init finds the wave for the current zone, takes the name and picture from it, and compares the
 * index with run.battle to pick the won, next or later look. Start just wires the click; whether
 * the button can be used is decided by Init.
 */
#include "NewsScreen/BattleBox.h"

#include <string>

#include "AudioManager/ThemeManager.h"
#include "Controller/InputGroup.h"
#include "Data/SaveData.h"
#include "States/SceneExit.h"
#include "UI/Display.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "engine/core/Log.h"

void BattleBox::Start() {
  Display::OnClick(battleButton, [this] { Battle(); });
}

void BattleBox::Init(const SaveData& saveData, int index) {
  const PersitentData& run = saveData.GetData();
  // The sector's entries, when the run is inside its sectors (checked before multiplying).
  const bool inside = run.zone >= 0 && run.zone < run.GetSectorCount() && index >= 0 && index < 4;
  // Each zone has four entries in a row, so zone 2, box 3 is entry 11. An index outside the
  // sectors becomes zones.size(), which fails the test below and leaves the name empty.
  const size_t entry = inside ? static_cast<size_t>(4 * run.zone + index) : run.zones.size();
  const std::string waveName =
      entry < run.zones.size() ? run.zones[entry].substr(0, run.zones[entry].find('|')) : "";
  WaveDataPtr wave = CollectionManager::instance ? CollectionManager::instance->GetWave(waveName) : nullptr;
  if (!wave) engine::Log::Error("Cannot find wave ", waveName);

  Display::SetText(gangName, CardUtils::Translate(waveName));
  std::string picture;
  // The second enemy gives the picture; a wave of one falls back to its first.
  if (wave && !wave->GetEnemies().empty()) {
    const auto& enemies = wave->GetEnemies();
    const auto& shown = enemies.size() >= 2 ? enemies[1] : enemies[0];
    if (shown) picture = shown->GetPortrait();
  }
  Display::SetSprite(portrait, picture);
  Display::Show(bossLabel, index == 3);
  Display::Show(henchmenLabel, index != 3);

  // Set the shared look first, so a box filled again doesn't keep marks from its earlier state.
  Display::Show(battleButton, true);
  Display::Show(defeatedOverlay, false);
  Display::Show(defeatedLabel, false);
  Display::Show(mystreyBox, false);
  Display::Show(portrait, true);
  if (index == run.battle) {
    Display::SetInteractable(battleButton, true);
    InputGroup::SelectButton(battleButton.Get());
  } else if (index < run.battle) {
    Display::Show(battleButton, false);
    Display::Show(defeatedOverlay, true);
    Display::Show(defeatedLabel, true);
  } else {
    Display::SetInteractable(battleButton, false);
    // Box 3 keeps its name and portrait even while its button is disabled.
    if (index < 3) {
      Display::Show(mystreyBox, true);
      Display::Show(portrait, false);
      Display::SetText(gangName, "???");
    }
  }
}

void BattleBox::Battle() {
  // One way in: a second click while the scene loads does nothing.
  Display::SetInteractable(battleButton, false);
  if (ThemeManager::instance) ThemeManager::instance->StartStop();
  SceneExit::Exit(GetWorld(), "BattleScene");
}

/*
 * Opens each difficulty by victory counts in the save, marks the chosen one and keeps its preset
 * in `difficulty`. Start reads `saveData` and `preferredLevel` once, so both have to be set before
 * it runs. Every choice, from a click or from Start, goes through Select, which tests availability
 * again, loads the preset and then closes the pop-up. On mobile, closing also redraws the button
 * that opens the pop-up from `difficulty`.
 */
#include "CrewScreen/DifficultyOverlay.h"

#include <algorithm>

#include "Controller/InputGroup.h"
#include "Data/SaveData.h"
#include "UI/CanvasManager.h"
#include "UI/Display.h"
#include "Utils/CardUtils.h"

void DifficultyOverlay::Start() {
  Display::OnClick(normalButton, [this] { SelectNormal(); });
  Display::OnClick(hardButton, [this] { SelectHard(); });
  Display::OnClick(expertButton, [this] { SelectExpert(); });
  Display::OnClick(nightmareButton, [this] { SelectNightmare(); });
  const engine::Ref<engine::Node> locked[] = {
      {}, hardLockedButton, expertLockedButton, nightmareLockedButton};
  // Level 0 has no locked twin, so the loop starts at 1 and the empty first slot is only there to
  // let the level serve as index.
  for (int level = 1; level < 4; ++level) {
    Display::Show(locked[level], !IsAvailable(level));
    Display::Show(ButtonFor(level), IsAvailable(level));
  }
  int highest = 0;
  // Searches from the top and stops at the first open level; 0 remains when none is. With three
  // normal victories and no others, levels 3 and 2 fail and `highest` becomes 1.
  for (int level = 3; level > 0 && highest == 0; --level)
    if (IsAvailable(level)) highest = level;
  if (CanvasManager::IsMobile()) {
    Display::OnClick(difficultyButton, [this] { OpenOverlay(); });
    const engine::Ref<engine::Node> texts[] = {{}, hardText, expertText, nightmareText};
    for (int level = 1; level < 4; ++level) {
      const std::string key = difficultyTextMap[static_cast<size_t>(level)];
      Display::SetText(texts[level],
                       CardUtils::Translate(key + (IsAvailable(level) ? "_EXPLAIN" : "_TOOLTIP")));
    }
    UpdateDifficultyButton();
  }
  // The first difficulty still locked says how it opens.
  std::string unlock;
  // With every level open the text stays empty, which clears the line.
  for (int level = 1; level < 4 && unlock.empty(); ++level)
    if (!IsAvailable(level))
      unlock = CardUtils::Translate(std::string(difficultyTextMap[static_cast<size_t>(level)]) + "_TOOLTIP");
  Display::SetText(unlockText, unlock);
  Select(preferredLevel >= 0 && preferredLevel <= 3 && IsAvailable(preferredLevel) ? preferredLevel
                                                                                   : highest);
}

// The comparisons are strict: the third normal victory opens level 1, the sixth hard one level 2
// and the sixth expert one level 3. Each level looks only at its own list.
bool DifficultyOverlay::IsAvailable(int level) const {
  if (!saveData) return level == 0;
  const GameSettings& settings = saveData->settings;
  switch (level) {
    case 0:
      return true;
    case 1:
      return settings.normalVictories.size() > 2;
    case 2:
      return settings.hardVictories.size() > 5;
    case 3:
      return settings.expertVictories.size() > 5;
    default:
      return false;
  }
}

engine::Ref<engine::Node> DifficultyOverlay::ButtonFor(int level) const {
  switch (level) {
    case 0:
      return normalButton;
    case 1:
      return hardButton;
    case 2:
      return expertButton;
    case 3:
      return nightmareButton;
    default:
      return {};
  }
}

// A level that is not available leaves the earlier choice and its preset untouched.
void DifficultyOverlay::Select(int level) {
  if (!IsAvailable(level)) return;
  const std::string selected = CardUtils::Translate("SELECTED");
  for (int other = 0; other < 4; ++other) {
    Display::SetSprite(ButtonFor(other), other == level ? selectedButton : defaultButton);
    accessiblePrefixes[static_cast<size_t>(other)] = other == level ? selected : "";
  }
  // The preset has to be stored before CloseOverlay, which draws the mobile button from
  // `difficulty.level`.
  difficulty = DifficultySettings::Preset(level).value_or(DifficultySettings{});
  const std::string key = difficultyTextMap[static_cast<size_t>(level)];
  Display::SetText(explainText, CardUtils::Translate(key + "_EXPLAIN"));
  CloseOverlay();
}

void DifficultyOverlay::OpenOverlay() {
  // A pad or the reader starts on the difficulty already chosen.
  if (auto* group = overlay ? overlay->GetComponent<InputGroup>() : nullptr)
    group->firstButton = ButtonFor(std::clamp(difficulty.level, 0, 3));
  Display::Show(overlay, true);
}

void DifficultyOverlay::CloseOverlay() {
  if (!CanvasManager::IsMobile()) return;
  Display::Show(overlay, false);
  UpdateDifficultyButton();
}

void DifficultyOverlay::UpdateDifficultyButton() {
  // The clamp keeps the index inside the four-element icon and text arrays.
  const size_t level = static_cast<size_t>(std::clamp(difficulty.level, 0, 3));
  Display::SetSprite(difficultyButtonIcon, crownIcons[level]);
  Display::SetText(difficultyButtonText, CardUtils::Translate(difficultyTextMap[level]));
}

#pragma once

#include <array>
#include <string>

#include "Data/DifficultySettings.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class SaveData;

// The four difficulty buttons of the crew screen. A higher difficulty opens with victories on the
// one below it; a locked one shows its locked button instead. The choice is read when the run
// starts.
class DifficultyOverlay : public engine::Behaviour {
 public:
  SaveData* saveData = nullptr;
  engine::Ref<engine::Node> normalButton;
  engine::Ref<engine::Node> hardButton;
  engine::Ref<engine::Node> expertButton;
  engine::Ref<engine::Node> nightmareButton;
  engine::Ref<engine::Node> hardLockedButton;
  engine::Ref<engine::Node> expertLockedButton;
  engine::Ref<engine::Node> nightmareLockedButton;
  // The look of an unselected and of the selected button.
  std::string defaultButton;
  std::string selectedButton;

  // Phone layout only: the pop-up with the buttons and the button that opens it.
  engine::Ref<engine::Node> overlay;
  engine::Ref<engine::Node> hardText;
  engine::Ref<engine::Node> expertText;
  engine::Ref<engine::Node> nightmareText;
  engine::Ref<engine::Node> difficultyButton;
  engine::Ref<engine::Node> difficultyButtonText;
  engine::Ref<engine::Node> difficultyButtonIcon;
  // The level to start on when it is available (play again); -1: the highest available.
  int preferredLevel = -1;
  std::array<std::string, 4> crownIcons;  // sprites by level
  // Elsewhere a line under the buttons explains the choice and, while one is locked, how the
  // next one opens.
  engine::Ref<engine::Node> explainText;
  engine::Ref<engine::Node> unlockText;

  std::array<const char*, 4> difficultyTextMap = {"NORMAL", "HARD", "EXPERT", "NIGHTMARE"};
  DifficultySettings difficulty;
  // What the screen reader says before each button's label, by level.
  std::array<std::string, 4> accessiblePrefixes;

  void Start() override;
  void SelectNormal() { Select(0); }
  void SelectHard() { Select(1); }
  void SelectExpert() { Select(2); }
  void SelectNightmare() { Select(3); }
  void OpenOverlay();
  void CloseOverlay();
  void UpdateDifficultyButton();

  // Whether the level can be chosen with the victories won so far (NORMAL always).
  bool IsAvailable(int level) const;

 private:
  void Select(int level);
  engine::Ref<engine::Node> ButtonFor(int level) const;
};

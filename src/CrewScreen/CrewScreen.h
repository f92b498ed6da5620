#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Data/ClassData.h"
#include "Data/CrewData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

class ClassSelectOverlay;
class InputGroup;
class DifficultyOverlay;
class PlayerControls;
class SaveData;
class SeedOverlay;
class SelectedCrewBox;

// Where a standard run begins: the three chosen heroes, the button that opens the class grid,
// the difficulty and the start. The choice lives here until the run starts; Back drops it.
class CrewScreen : public engine::Behaviour {
 public:
  SaveData* saveData = nullptr;
  engine::Ref<InputGroup> inputGroup;
  engine::Ref<engine::Node> selectButton;
  engine::Ref<engine::Node> startButton;
  engine::Ref<engine::Node> backButton;
  std::array<engine::Ref<SelectedCrewBox>, 3> selectedCrewBoxes;
  engine::Ref<ClassSelectOverlay> classSelectOverlay;
  engine::Ref<DifficultyOverlay> difficultyOverlay;
  // Every class the grid offers, in display order.
  std::vector<ClassDataPtr> classData;
  std::vector<CrewDataPtr> selectedCrew;
  // The seed button (its "Label" shows the seed) and its pad. A typed seed replays a run: the same
  // seed, heroes and difficulty lay out the same sectors. 0: the game draws the seed.
  engine::Ref<engine::Node> seedButton;
  engine::Ref<SeedOverlay> seedOverlay;
  int seed = 0;
  static constexpr int kMaxSeed = 999'999'999;
  // Heroes to choose at start instead of the last run's (play again from the history), by name.
  std::vector<std::string> replayCrew;

  engine::InputSystem* inputSystem = nullptr;
  std::shared_ptr<const engine::InputActionAsset> controlsAsset;
  std::unique_ptr<PlayerControls> controls;

  CrewScreen();
  ~CrewScreen() override;

  void Awake() override;
  void Start() override;
  void Update() override;

  void Back();
  void OpenPickOverlay();
  // Creates the standard run with the chosen heroes and difficulty, saves it and leaves for the
  // story intro the first time, else for the sector news. False, changing nothing, when the crew
  // is not complete or the content cannot lay out the run.
  bool StartGame();
  void UpdateSelectedCrew();
  void SetSeed(int value);
};

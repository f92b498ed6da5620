/*
 * Gathers the crew and difficulty for a run and turns them into a saved game. Start fills
 * `selectedCrew` from the save or from the class defaults, the class grid is opened with a
 * reference to this screen, and StartGame checks the list before it creates the run.
 * UpdateSelectedCrew draws the list into the three boxes, so it has to follow a change to it. The
 * shortcuts follow the input group and are off while it is frozen.
 */
#include "CrewScreen/CrewScreen.h"

#include <algorithm>

#include "AudioManager/AudioManager.h"
#include "Controller/InputGroup.h"
#include "Controller/PlayerControls.h"
#include "CrewScreen/ClassSelectOverlay.h"
#include "CrewScreen/DifficultyOverlay.h"
#include "CrewScreen/SelectedCrewBox.h"
#include "Data/SaveData.h"
#include "Data/Values.h"
#include "States/SceneExit.h"
#include "UI/Display.h"
#include "Utils/CollectionManager.h"
#include "Utils/SaveSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

CrewScreen::CrewScreen() = default;
CrewScreen::~CrewScreen() = default;

// The controls begin disabled; Start enables them as its last step, once the crew is filled and if
// the input group is active.
void CrewScreen::Awake() {
  if (inputSystem) {
    controls = std::make_unique<PlayerControls>(*inputSystem, controlsAsset);
    controls->Disable();
  }
}

void CrewScreen::Start() {
  Display::OnClick(selectButton, [this] { OpenPickOverlay(); });
  Display::OnClick(startButton, [this] { StartGame(); });
  Display::OnClick(backButton, [this] { Back(); });
  // Only the top-most group hears its shortcuts; focus comes back where it was.
  if (inputGroup) {
    // Without this, Cancel pressed while the group is frozen would still reach Update and leave
    // the screen.
    inputGroup->AddFreezeListener([this] {
      if (controls) controls->Disable();
    });
    inputGroup->AddThawListener([this](engine::Node* last) {
      InputGroup::SelectButton(last);
      if (controls) controls->Enable();
    });
  }
  selectedCrew.clear();
  const auto& saved = saveData ? saveData->standardData.crew : std::vector<CrewMember>{};
  // A saved name that is not found adds nothing, so the list ends up short and the size check
  // below discards the partial crew.
  if (saved.size() > 2 && CollectionManager::instance) {
    for (size_t i = 0; i < 3; ++i)
      if (CrewDataPtr crew = CollectionManager::instance->GetCrewData(saved[i].crewName))
        selectedCrew.push_back(crew);
  }
  // A saved crew whose heroes no longer exist falls back to the defaults as well.
  if (selectedCrew.size() != static_cast<size_t>(Values::totalStartCrew)) {
    selectedCrew.clear();
    for (size_t i = 0; i < classData.size() && i < 3; ++i)
      if (classData[i] && classData[i]->GetDefaultCrewData())
        selectedCrew.push_back(classData[i]->GetDefaultCrewData());
  }
  UpdateSelectedCrew();
  if (controls && (!inputGroup || inputGroup->IsActive())) controls->Enable();
}

void CrewScreen::Update() {
  if (controls && controls->IsEnabled() && controls->UI.Cancel.WasPerformedThisFrame()) Back();
}

void CrewScreen::Back() {
  SceneExit::Exit(GetWorld(), "StartScene");
}

void CrewScreen::OpenPickOverlay() {
  AudioManager::PlaySound("Popup");
  if (classSelectOverlay) classSelectOverlay->Open(*this);
}

bool CrewScreen::StartGame() {
  if (!saveData || !difficultyOverlay) return false;
  if (selectedCrew.size() != static_cast<size_t>(Values::totalStartCrew)) {
    engine::Log::Warning("A run needs ", Values::totalStartCrew, " heroes, not ", selectedCrew.size());
    return false;
  }
  // The run is created before SaveGame, so a run that NewGame refuses is not saved.
  if (!saveData->NewGame(selectedCrew, difficultyOverlay->difficulty, "standard", 0)) return false;
  SaveSystem().SaveGame(*saveData);
  const auto& tutorials = saveData->settings.tutorials;
  const bool storySeen = std::find(tutorials.begin(), tutorials.end(), "story") != tutorials.end();
  // Blocks a second click, which would create and save the run again during the scene change.
  Display::SetInteractable(startButton, false);
  SceneExit::Exit(GetWorld(), storySeen ? "NewsScene" : "IntroScene");
  return true;
}

void CrewScreen::UpdateSelectedCrew() {
  for (size_t i = 0; i < selectedCrewBoxes.size(); ++i) {
    // Places past the end of the list get null, which empties the box: two heroes leave the third
    // box blank.
    if (selectedCrewBoxes[i]) selectedCrewBoxes[i]->Init(i < selectedCrew.size() ? selectedCrew[i] : nullptr);
  }
}

/*
 * Holds the choices for a new standard run and turns them into a saved run. Start fills
 * selectedCrew from the last run, a replay or the class defaults; the class grid then edits that
 * list directly and calls UpdateSelectedCrew when it closes. StartGame checks the crew, settles
 * the seed, creates and saves the run, and leaves the scene. Back leaves without saving.
 */
#include "CrewScreen/CrewScreen.h"

#include <algorithm>

#include "AudioManager/AudioManager.h"
#include "Controller/InputGroup.h"
#include "Controller/PlayerControls.h"
#include "CrewScreen/ClassSelectOverlay.h"
#include "CrewScreen/DifficultyOverlay.h"
#include "CrewScreen/SeedOverlay.h"
#include "CrewScreen/SelectedCrewBox.h"
#include "Data/SaveData.h"
#include "Data/Values.h"
#include "States/SceneExit.h"
#include "UI/Display.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "Utils/SaveSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

CrewScreen::CrewScreen() = default;
CrewScreen::~CrewScreen() = default;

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
  Display::OnClick(seedButton, [this] {
    if (seedOverlay) seedOverlay->Open(*this);
  });
  // Passes the preset seed through SetSeed so that an out-of-range value is reset and the label is
  // filled in.
  SetSeed(seed);
  // Only the top-most group hears its shortcuts; focus comes back where it was.
  if (inputGroup) {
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
  // An unknown hero is skipped, not replaced, which leaves the crew short and lets the size check
  // further down choose the defaults.
  if (saved.size() > 2 && CollectionManager::instance) {
    for (size_t i = 0; i < 3; ++i)
      if (CrewDataPtr crew = CollectionManager::instance->GetCrewData(saved[i].crewName))
        selectedCrew.push_back(crew);
  }
  // A replay overrides the saved crew, but only as a whole: if one of its names is unknown, the
  // sizes differ and the crew from the save stays.
  if (replayCrew.size() == static_cast<size_t>(Values::totalStartCrew) && CollectionManager::instance) {
    std::vector<CrewDataPtr> replay;
    for (const std::string& name : replayCrew)
      if (CrewDataPtr crew = CollectionManager::instance->GetCrewData(name)) replay.push_back(crew);
    if (replay.size() == replayCrew.size()) selectedCrew = std::move(replay);
  }
  // A saved crew whose heroes no longer exist falls back to the defaults as well.
  if (selectedCrew.size() != static_cast<size_t>(Values::totalStartCrew)) {
    selectedCrew.clear();
    for (size_t i = 0; i < classData.size() && i < 3; ++i)
      if (classData[i] && classData[i]->GetDefaultCrewData())
        selectedCrew.push_back(classData[i]->GetDefaultCrewData());
  }
  UpdateSelectedCrew();
  // If another group is already on top, the shortcuts stay off here and the thaw listener enables
  // them later.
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

// The order matters: the run is created in saveData first, and a refusal returns before anything
// is written to disk or the scene changes.
bool CrewScreen::StartGame() {
  if (!saveData || !difficultyOverlay) return false;
  if (selectedCrew.size() != static_cast<size_t>(Values::totalStartCrew)) {
    engine::Log::Warning("A run needs ", Values::totalStartCrew, " heroes, not ", selectedCrew.size());
    return false;
  }
  // Every run has a seed, so any run can be played again; the generator starts from it so the
  // layout follows from the seed, heroes and difficulty alone.
  const bool typed = seed > 0;
  // Drawing from 1 keeps 0 free to mean that no seed was typed. The `typed` flag goes along
  // because the number alone no longer shows where it came from.
  const int runSeed = typed ? seed : engine::Random::Range(1, kMaxSeed + 1);
  if (!saveData->NewStandardRun(selectedCrew, difficultyOverlay->difficulty, runSeed, typed)) return false;
  SaveSystem().SaveGame(*saveData);
  const auto& tutorials = saveData->settings.tutorials;
  const bool storySeen = std::find(tutorials.begin(), tutorials.end(), "story") != tutorials.end();
  // Disabled so that a second click cannot create another run over the one just saved.
  Display::SetInteractable(startButton, false);
  SceneExit::Exit(GetWorld(), storySeen ? "NewsScene" : "IntroScene");
  return true;
}

// Accepts 1 to kMaxSeed; anything else, such as -5 or 1,000,000,000, becomes 0 and the label reads
// as random. The value is stored even when there is no button to show it.
void CrewScreen::SetSeed(int value) {
  seed = value > 0 && value <= kMaxSeed ? value : 0;
  if (!seedButton) return;
  Display::SetText(seedButton->FindChild("Label"),
                   CardUtils::Translate("SEED") + ": " +
                       (seed > 0 ? std::to_string(seed) : CardUtils::Translate("RANDOM_SEED")));
}

// Goes through every box, not every hero, so that a box without a hero is given null instead of
// keeping an earlier one: with two heroes, the box at index 2 gets null.
void CrewScreen::UpdateSelectedCrew() {
  for (size_t i = 0; i < selectedCrewBoxes.size(); ++i) {
    if (selectedCrewBoxes[i]) selectedCrewBoxes[i]->Init(i < selectedCrew.size() ? selectedCrew[i] : nullptr);
  }
}

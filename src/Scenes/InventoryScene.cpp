/*
 * Assembles a canvas with two inventory views under one state machine and three overlays above
 * them, and can run a timed walk through them. Build first puts sample data into the run when it
 * is asked for the tour, then creates the views, then the overlays, and last hands pointers to the
 * tour component. These parts share one SaveData by reference or pointer and the run is edited in
 * place, so the SaveData has to outlive the scene.
 */
#include "Scenes/InventoryScene.h"

#include <string>

#include "AudioManager/AudioManager.h"
#include "Controller/GroupController.h"
#include "Controller/InputGroup.h"
#include "Data/SaveData.h"
#include "Data/SaveJson.h"
#include "Inventory/CrewState.h"
#include "Inventory/DeckState.h"
#include "NewsScreen/BossOverlay.h"
#include "Scenes/BattleSprites.h"
#include "Scenes/BossOverlayBuilder.h"
#include "Scenes/ChooseImplantOverlayBuilder.h"
#include "Scenes/CrewOverlayBuilder.h"
#include "Scenes/InventoryBuilder.h"
#include "Scenes/PanelKit.h"
#include "UI/ChooseImplantOverlay.h"
#include "UI/CrewOverlay.h"
#include "Utils/CollectionManager.h"
#include "Utils/StateMachine.h"
#include "engine/core/World.h"

using engine::Node;
using engine::Ref;
using SceneKit::AddImage;
using SceneKit::Hex;

namespace {

// Steps through the parts so each can be pictured.
class InventoryTour : public engine::Behaviour {
 public:
  SaveData* saveData = nullptr;
  Ref<CrewState> crew;
  Ref<CrewOverlay> crewOverlay;
  Ref<ChooseImplantOverlay> chooser;
  Ref<BossOverlay> boss;

  void Start() override { StartRoutine(Tour()); }

 private:
  // Acts at 2, 4, 6, 8 and 10 seconds. Each part is tested right before its use, so an absent one
  // skips its step while the waits still pass and later steps keep their times. `saveData` is not
  // tested and has to be set before the second step.
  engine::Routine Tour() {
    co_await engine::Wait(2);
    if (crew) crew->SwitchToCrew();
    co_await engine::Wait(2);
    PersitentData& run = saveData->GetData();
    if (crewOverlay && !run.crew.empty()) crewOverlay->OpenInventory(run.crew.front());
    co_await engine::Wait(2);
    // The first hero carries an implant, so installing another asks first.
    if (crewOverlay && !run.implants.empty() && CollectionManager::instance)
      crewOverlay->InstallImplant(CollectionManager::instance->GetImplant(run.implants.front()), false);
    co_await engine::Wait(2);
    if (crewOverlay) crewOverlay->Close();
    if (chooser) chooser->Open();
    co_await engine::Wait(2);
    if (chooser) chooser->SelectImplant(chooser->offers.empty() ? std::string() : chooser->offers.front());
    if (boss) boss->Open();
  }
};

}  // namespace

void InventoryScene::Register(engine::SceneManager& scenes, SaveData& saveData) {
  scenes.Register(kName, [&saveData](engine::Scene& scene) { Build(scene, saveData, true); });
}

void InventoryScene::Build(engine::Scene& scene, SaveData& saveData, bool tour) {
  engine::World& world = scene.GetWorld();
  // Undone by the reset to null at the end of Build; an early return in between would leave the
  // world pointing at this scene.
  world.SetBuildScene(&scene);
  CollectionManager* catalog = CollectionManager::instance;

  // Something to show: a first hero with an implant, a second one down, two implants waiting.
  PersitentData& run = saveData.GetData();
  // A run that already has waiting implants keeps its data. With three offers and a crew, offer 0
  // replaces the first hero's implants and offers 1 and 2 wait; without a crew all three wait.
  if (tour && catalog && run.implants.empty()) {
    const auto offers = catalog->GetImplants(saveData);
    for (size_t i = 0; i < offers.size() && i < 3; ++i) {
      if (i == 0 && !run.crew.empty()) {
        run.crew[0].implants = {offers[i]->GetName()};
      } else {
        SaveJson::Add(run.implants, offers[i]->GetName(), "waiting implants");
      }
    }
    if (run.crew.size() > 1) run.crew[1].health = 0;
    if (!run.crew.empty()) {
      run.crew[0].xp = 95;
      run.crew[0].level = 2;
      run.crew[0].totalKills = 7;
    }
  }

  Node& canvas = world.CreateNode("Canvas");
  canvas.anchorMin = canvas.anchorMax = {0.5f, 0.5f};
  canvas.sizeDelta = world.GetCanvasSize();
  AddImage(canvas, nullptr, Hex("#140f22"));
  auto& groups = canvas.AddComponent<GroupController>();
  auto& screenGroup = canvas.AddComponent<InputGroup>();
  screenGroup.initialGroup = true;
  screenGroup.canvasGroup = &canvas.AddComponent<engine::CanvasGroup>();
  groups.activeGroups.emplace_back(&screenGroup);
  Node& background = SceneKit::Place(canvas, "Background", {0.5f, 0.5f}, {0, 0}, canvas.sizeDelta);
  AddImage(background, (std::string(BattleSprites::backgroundPrefix) + std::to_string(run.bgIndex)).c_str(),
           engine::Color{1, 1, 1, 0.3f});
  Node& audio = canvas.CreateChild("Audio");
  auto& sounds = audio.AddComponent<AudioManager>();
  sounds.audioData = catalog ? catalog->GetAudio("SoundEffects") : nullptr;
  sounds.saveData = &saveData;

  Node& states = canvas.CreateChild("States");
  auto& machine = states.AddComponent<StateMachine>();
  DeckState& deck = InventoryBuilder::BuildDeckView(canvas, saveData);
  CrewState& crew = InventoryBuilder::BuildCrewView(canvas, saveData);
  // Both views need the machine before it enters one of them; the deck view is where it begins.
  deck.stateMachine = &machine;
  crew.stateMachine = &machine;
  machine.defaultState = &deck;

  CrewOverlay& crewOverlay = CrewOverlayBuilder::Build(canvas, saveData);
  // The crew view is built before this overlay exists, so the link can only be made here.
  crew.crewOverlay = &crewOverlay;
  ChooseImplantOverlay& chooser = ChooseImplantOverlayBuilder::Build(canvas, saveData);
  BossOverlay& boss = BossOverlayBuilder::Build(canvas, saveData);

  if (tour) {
    auto& guide = states.AddComponent<InventoryTour>();
    guide.saveData = &saveData;
    guide.crew = &crew;
    guide.crewOverlay = &crewOverlay;
    guide.chooser = &chooser;
    guide.boss = &boss;
  }
  world.SetBuildScene(nullptr);
}

/*
 * Loads the content catalog and language tables once, checks the whole content, and passes one run
 * holder to every scene builder. Load fills the members and leaves content faults as a list beside
 * a successful result. LoadStoredData then replaces what the holder contains and pushes its
 * settings out to the motion and input services. RegisterScenes hands each builder the same
 * saveData_ by reference, so what one scene changes there the next one finds.
 */
#include "Scenes/GameServices.h"

#include "Cards/Effects/StandardEffects.h"
#include "Controller/InputBindings.h"

#include "Language/LanguageManager.h"
#include "Scenes/BattleScene.h"
#include "Scenes/CreditsScene.h"
#include "Scenes/CrewScene.h"
#include "Scenes/HistoryScene.h"
#include "Scenes/IntroScene.h"
#include "Scenes/InventoryScene.h"
#include "Scenes/NewsScene.h"
#include "Scenes/QuestScene.h"
#include "Scenes/RunSummaryScene.h"
#include "Scenes/SettingsScene.h"
#include "Scenes/ShopScene.h"
#include "Scenes/StartScene.h"
#include "Settings/MotionSettings.h"
#include "UI/StartScreen.h"
#include "Utils/CollectionManager.h"
#include "Utils/ContentChecker.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputService.h"

GameServices::GameServices(engine::World& world) : world_(world) {}

// Defaulted here because the header only forward declares the catalog and language classes, and
// unique_ptr needs their full types to delete them.
GameServices::~GameServices() = default;

bool GameServices::Load(const std::filesystem::path& resources) {
  // Only the catalog is tested, so a second call naming another folder also returns true and keeps
  // the first folder's content.
  if (IsLoaded()) return true;
  std::error_code error;
  // With the error code, a path that cannot be queried gives false instead of throwing. No member
  // has been set yet, so a later call with a good folder can still load.
  if (!std::filesystem::is_directory(resources, error)) {
    engine::Log::Error("Cannot find the game's resources in ", resources.string());
    return false;
  }
  resources_ = resources;
  catalog_ = std::make_unique<CollectionManager>(resources, StandardEffects::Registry());
  std::vector<std::string> texts, names;
  LanguageManager::ReadFolder(resources / "Language", texts, names);
  language_ = std::make_unique<LanguageManager>(saveData_, texts, names);
  // All content is checked now, as the content tool checks it, so a broken record, text or control
  // is logged at start with its file and field instead of when a screen first needs it (and then
  // silently missing). What is built here is what every later lookup uses.
  auto& input = world_.GetService<engine::InputService>();
  // Paths compare by their text, not by the folder they lead to: two spellings of one folder count
  // as different, and the check then loads the controls itself.
  const bool inputHere = input.GetResourcesFolder() == resources;
  // The texts the screens show come from the first language service made.
  const LanguageManager& shown = LanguageManager::instance ? *LanguageManager::instance : *language_;
  const auto check = ContentChecker::Check(*catalog_, shown, resources, [&]() {
    // The input service's one load when it reads these resources; else a load for the check alone.
    return inputHere ? input.GetControlsAsset()
                     : engine::InputActionAsset::Load(resources / engine::InputService::kControlsFile);
  });
  // Problems do not fail the load; a caller that cares has to read GetContentProblems.
  contentProblems_ = check.problems;
  engine::Log::Info("Content of ", resources.string(), ": ", check.records, " records, ",
                    contentProblems_.size(), contentProblems_.size() == 1 ? " problem" : " problems");
  return true;
}

void GameServices::LoadStoredData() {
  StartScreen::LoadStoredData(saveData_);
  // Both calls read the settings just stored in the holder, so they must follow the load.
  world_.GetService<MotionSettings>().Apply(saveData_.settings);
  InputBindings::Apply(world_, saveData_.settings);
}

void GameServices::RegisterScenes() {
  auto& scenes = world_.GetService<engine::SceneManager>();
  if (!scenes.IsRegistered(StartScene::kName)) StartScene::Register(scenes, saveData_);
  if (!scenes.IsRegistered(IntroScene::kName)) IntroScene::Register(scenes, saveData_);
  if (!scenes.IsRegistered(BattleScene::kName)) {
    auto& input = world_.GetService<engine::InputService>();
    BattleScene::Options battle;
    // The folder is looked at during registration. If it is still empty the battle keeps default
    // options, and calling again later changes nothing because the scene is registered by then.
    // The shop below follows the same rule.
    if (!input.GetResourcesFolder().empty()) {
      battle.input = &input.GetInput();
      battle.controls = input.GetControlsAsset();
    }
    BattleScene::Register(scenes, saveData_, std::move(battle));
  }
  if (!scenes.IsRegistered(SettingsScene::kName)) SettingsScene::Register(scenes, saveData_);
  if (!scenes.IsRegistered(CreditsScene::kName)) CreditsScene::Register(scenes, saveData_);
  if (!scenes.IsRegistered(ShopScene::kName)) {
    auto& input = world_.GetService<engine::InputService>();
    ShopScene::Options shop;
    if (!input.GetResourcesFolder().empty()) {
      shop.input = &input.GetInput();
      shop.controls = input.GetControlsAsset();
    }
    ShopScene::Register(scenes, saveData_, std::move(shop));
  }
  if (!scenes.IsRegistered(CrewScene::kName)) CrewScene::Register(scenes, saveData_);
  if (!scenes.IsRegistered(QuestScene::kName)) QuestScene::Register(scenes, saveData_);
  if (!scenes.IsRegistered(NewsScene::kName)) NewsScene::Register(scenes, saveData_);
  if (!scenes.IsRegistered(InventoryScene::kName)) InventoryScene::Register(scenes, saveData_);
  if (!scenes.IsRegistered(RunSummaryScene::kName)) RunSummaryScene::Register(scenes, saveData_);
  if (!scenes.IsRegistered(HistoryScene::kName)) HistoryScene::Register(scenes, saveData_);
}

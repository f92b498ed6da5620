#include "Scenes/DevEntry.h"

#include "Data/DifficultySettings.h"
#include "Language/LanguageManager.h"
#include "Utils/CollectionManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UIContext.h"

DevEntry::DevEntry(engine::World& world) : world_(world) {}

DevEntry::~DevEntry() = default;

bool DevEntry::StartNewRun(const std::string& difficulty) {
  return StartNewRun(difficulty, engine::UIContext::FindResourcesFolder(),
                     static_cast<int>(engine::Random::NextU32() & 0x7fffffff));
}

bool DevEntry::StartNewRun(const std::string& difficulty, const std::filesystem::path& resources, int seed,
                           BattleScene::Options options) {
  std::optional<DifficultySettings> settings = DifficultySettings::Preset(difficulty);
  if (!settings) {
    engine::Log::Error("Unknown difficulty: ", difficulty);
    return false;
  }
  if (!CollectionManager::instance) catalog_ = std::make_unique<CollectionManager>(resources);
  if (!LanguageManager::instance) {
    std::vector<std::string> texts, names;
    LanguageManager::ReadFolder(resources / "Language", texts, names);
    saveData_.settings.locale = "en";
    language_ = std::make_unique<LanguageManager>(saveData_, texts, names);
  }
  // The default crew: the first three heroes the player starts with.
  std::vector<CrewDataPtr> crew;
  for (const auto& name : saveData_.settings.unlockedCrew) {
    if (crew.size() == 3) break;
    if (auto member = CollectionManager::instance->GetCrewData(name)) crew.push_back(member);
  }
  engine::Random::Seed(static_cast<uint32_t>(seed));
  if (!saveData_.NewGame(crew, *settings, "standard", seed)) return false;
  // The development run skips the hints a first-time player sees.
  for (const char* key : {"start", "energy", "drawCard", "enemyAttack"})
    saveData_.settings.tutorials.push_back(key);
  auto& scenes = world_.GetService<engine::SceneManager>();
  if (!scenes.IsRegistered(BattleScene::kName)) BattleScene::Register(scenes, saveData_, std::move(options));
  return scenes.Load(BattleScene::kName) != nullptr;
}

#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "Data/SaveData.h"
#include "engine/content/ContentProblems.h"
#include "engine/core/World.h"

class CollectionManager;
class LanguageManager;

// The program-wide services every scene reaches: the content catalog, the language tables and the
// one live run holder. A world service, so it outlives every scene change; each scene builder gets
// it from the world (`world.GetService<GameServices>()`).
class GameServices : public engine::WorldService {
 public:
  explicit GameServices(engine::World& world);
  ~GameServices() override;

  // Loads the content catalog and the language tables from `resources` the first time and checks
  // all of the content there (ContentChecker), logging each fault once; later calls keep what is
  // loaded. False, logged, when the folder does not exist.
  bool Load(const std::filesystem::path& resources);
  bool IsLoaded() const { return catalog_ != nullptr; }
  // What the content check at load found (each was logged once when found).
  const std::vector<engine::ContentProblem>& GetContentProblems() const { return contentProblems_; }
  const std::filesystem::path& GetResources() const { return resources_; }

  SaveData& GetSaveData() { return saveData_; }
  // Takes the save file's runs and settings into the run holder, or fresh records when there is no
  // readable save (SaveSystem logs why). The start screen does this once per visit; a scene
  // entered directly does it first.
  void LoadStoredData();

  // Registers every scene of the game with the world's scene manager; a scene already registered
  // (a test's own builder, say) is left as it is.
  void RegisterScenes();

 private:
  engine::World& world_;
  std::filesystem::path resources_;
  std::unique_ptr<CollectionManager> catalog_;
  std::unique_ptr<LanguageManager> language_;
  SaveData saveData_;
  std::vector<engine::ContentProblem> contentProblems_;
};

#pragma once

#include <filesystem>
#include <memory>

#include "Data/SaveData.h"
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

  // Loads the content catalog and the language tables from `resources` the first time; later
  // calls keep what is loaded. False, logged, when the folder does not exist.
  bool Load(const std::filesystem::path& resources);
  bool IsLoaded() const { return catalog_ != nullptr; }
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
};

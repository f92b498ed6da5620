#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Data/SaveData.h"
#include "Scenes/BattleScene.h"
#include "engine/core/World.h"

class CollectionManager;
class LanguageManager;

// A development entry into the battle: a fresh standard run with the default heroes, straight
// into its first battle. It keeps the program-wide services the battle needs (the content
// catalog, the language tables and the run holder) for as long as the world lives:
//   world.GetService<DevEntry>().StartNewRun("NORMAL", resources, seed)
class DevEntry : public engine::WorldService {
 public:
  explicit DevEntry(engine::World& world);
  ~DevEntry() override;

  // Loads content and languages from `resources` (once), starts the run on `difficulty`
  // ("NORMAL", "HARD", "EXPERT" or "NIGHTMARE") seeded with `seed`, registers the battle scene and
  // loads it. False, logged, for an unknown difficulty or a run the content cannot lay out.
  bool StartNewRun(const std::string& difficulty, const std::filesystem::path& resources, int seed,
                   BattleScene::Options options = {});
  bool StartNewRun(const std::string& difficulty);

  SaveData& GetSaveData() { return saveData_; }

 private:
  engine::World& world_;
  std::unique_ptr<CollectionManager> catalog_;
  std::unique_ptr<LanguageManager> language_;
  SaveData saveData_;
};

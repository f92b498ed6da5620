#pragma once

#include <filesystem>
#include <string>

#include "Data/SaveData.h"
#include "engine/core/World.h"

// A development entry into a run's scenes: a fresh standard run with the default heroes, straight
// into its first battle (or another scene of the run), through the program's own services
// (GameServices):
//   world.GetService<DevEntry>().StartNewRun("NORMAL", resources, seed)
//   world.GetService<DevEntry>().StartNewRun("NORMAL", resources, seed, "NewsScene")
class DevEntry : public engine::WorldService {
 public:
  explicit DevEntry(engine::World& world);
  ~DevEntry() override;

  // Loads content and languages from `resources` (once), starts the run on `difficulty`
  // ("NORMAL", "HARD", "EXPERT" or "NIGHTMARE") seeded with `seed`, registers the battle scene and
  // loads it (or `scene`). False, logged, for an unknown difficulty or a run the content cannot lay
  // out.
  bool StartNewRun(const std::string& difficulty, const std::filesystem::path& resources, int seed,
                   const std::string& scene = "BattleScene");
  bool StartNewRun(const std::string& difficulty);
  // Opens `scene` on the run saved in the platform's data folder; false when it holds no run.
  bool ContinueRun(const std::filesystem::path& resources, const std::string& scene);

  // Plays the opening of the loaded battle as a player would: once the crew cards are dealt, each
  // hero goes to its slot, the selection is finished, and the first weapon dealt is equipped on
  // the first hero it fits. For pictures and checks of a battle in play.
  void PlayOpening();

  SaveData& GetSaveData();

 private:
  engine::World& world_;
};

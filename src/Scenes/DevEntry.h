#pragma once

#include <filesystem>
#include <string>

#include "Data/SaveData.h"
#include "engine/core/World.h"

// Development entries into the game's scenes, through the program's own services (GameServices):
//   world.GetService<DevEntry>().StartNewRun("NORMAL", resources, seed)                // a fresh battle
//   world.GetService<DevEntry>().StartNewRun("NORMAL", resources, seed, "NewsScene")   // another scene
//   world.GetService<DevEntry>().OpenScene("SettingsScene", resources)                 // stored data
class DevEntry : public engine::WorldService {
 public:
  explicit DevEntry(engine::World& world);
  ~DevEntry() override;

  // Loads content and languages from `resources` (once), starts a standard run with the default
  // heroes on `difficulty` ("NORMAL", "HARD", "EXPERT" or "NIGHTMARE") seeded with `seed`,
  // registers the scenes and loads `scene`. The credits get the run as if its final boss had just
  // fallen. `zone` and `battle` move the fresh run on to that sector and battle (for simulations of
  // any battle of a run). False, logged, for an unknown difficulty, a run the content cannot lay
  // out or a position outside it.
  bool StartNewRun(const std::string& difficulty, const std::filesystem::path& resources, int seed,
                   const std::string& scene = "BattleScene", int zone = 0, int battle = 0);
  bool StartNewRun(const std::string& difficulty);
  // The run a development entry starts, made in `save` with the catalog: the default heroes (the
  // first three the player starts with), the generator seeded with `seed`, the seed kept as the
  // run's, moved on to battle `battle` of sector `zone`, the first-time hints seen. False, logged,
  // for a run the content cannot lay out or a position outside it.
  static bool MakeSeededRun(SaveData& save, const DifficultySettings& settings, int seed, int zone,
                            int battle);
  // Opens `scene` on the run saved in the platform's data folder; false when it holds no run.
  bool ContinueRun(const std::filesystem::path& resources, const std::string& scene);

  // Loads content and languages, takes the stored data from the save file as the start screen
  // does (fresh records without one), applies the stored screen filter and loads `scene`.
  bool OpenScene(const std::string& scene, const std::filesystem::path& resources);

  // Makes the current run a won one: every sector passed and a plausible record for each member,
  // drawn from the engine's generator.
  void FinishRun();
  // Plays the opening of the loaded battle as a player would: once the crew cards are dealt, each
  // hero goes to its slot, the selection is finished, and the first weapon dealt is equipped on
  // the first hero it fits. For pictures and checks of a battle in play.
  void PlayOpening();

  SaveData& GetSaveData();

 private:
  bool Load(const std::string& scene);
  engine::World& world_;
};

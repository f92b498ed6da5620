#pragma once

#include <string>
#include <vector>

#include "Cards/CardEffect.h"
#include "Data/AudioData.h"
#include "Data/CrewData.h"
#include "Data/DifficultySettings.h"
#include "Data/GameSettings.h"
#include "Data/PersitentData.h"

// The live persistent state of the whole program, and the operations that create a run, lay out
// its sectors, move it on and end it. `settings.mode` says which run record is current.
class SaveData : public CardData::Run {
 public:
  std::vector<Sound> bossThemes;
  std::vector<Sound> battleThemes;
  PersitentData standardData;
  PersitentData questData;
  GameSettings settings;

  PersitentData& GetData();
  const PersitentData& GetData() const override;
  void Reset();
  int GetTotalIndex() const;
  // The whole layout entry of the current battle; empty when there is none.
  std::string GetCurrentWave() const;
  // What the generator is seeded with as the current battle begins, so a battle left and entered
  // again comes back the same: from the run's seed (a standard run's own, else the quest's day)
  // and the battle's place in the run. 0 for a run with neither (saved before runs had seeds),
  // which keeps the generator as it is rather than give every such run the same battles.
  uint32_t BattleSeed() const;
  // The same for the implants offered after a boss, so the offer does not depend on what the
  // victory's animations drew before it.
  uint32_t ImplantSeed() const;
  // What the generator is seeded with as the shop after the current battle opens, so its shelves
  // never depend on what was drawn before (a scene's views, or none at all): the run's seed and
  // place as for the battle, mixed with a salt of the shop's own. 0 as for `BattleSeed`.
  uint32_t ShopSeed() const;
  // The wave name of the current sector's boss; empty when there is none.
  std::string GetCurrentBoss() const override;
  bool IsQuestMode() const override { return settings.mode == "quest"; }
  // From the catalog; null without one.
  CardDataPtr GetSavedCard(const std::string& saved) const override;

  // Creates and installs a new run (the draws happen in a fixed order, so a seeded generator gives
  // the same layout). Refuses, changing nothing, when the content cannot fill the whole run.
  bool NewGame(const std::vector<CrewDataPtr>& members, const DifficultySettings& difficulty,
               const std::string& mode, int seed);
  // A standard run from the crew screen: the generator seeded with `runSeed` (1 or more), the run
  // made and the seed kept, marked as typed when the player chose it.
  bool NewStandardRun(const std::vector<CrewDataPtr>& members, const DifficultySettings& difficulty,
                      int runSeed, bool typed);
  // The three upgrade slots of one layout entry, joined with "|"; advances `index` per implant used.
  std::string GetEnemyUpgrade(const std::vector<CardEffectPtr>& implants, int totalZones, int zone,
                              int battle, int& index) const;
  // Replaces the current sector's boss with one that no sector has. False when there is none left.
  bool RerollBoss();
  void SetBossDefeated();
  // A won battle's way on: the next battle of the sector, or past its boss to the next sector.
  void MoveOn();
  // Whether a won battle offers an implant before the shop: a boss, unless the difficulty says not.
  bool BossImplantDue() const;

  // Fills the theme lists from the catalog's "BossThemes" and "BattleThemes" when they are empty.
  void LoadThemes();
};

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Data/SaveData.h"
#include "bot/RunChecks.h"
#include "bot/RunPolicy.h"
#include "bot/ScenePlayer.h"
#include "bot/TurnActions.h"

namespace engine {
class World;
}
class Battle;

namespace bot {

// Plays a whole run with no scene at all: the run made as the crew screen makes it, each battle
// unseen (HeadlessBattle, no views and no clock), and the steps between battles (the implant after
// a boss, the shop, its vouchers, the deck editor, the blackjack table, the crew's implants) through
// the same rules the scenes call. The policy is asked the same questions in the same order as on
// the screens (ScenePlayer), so a seed gives the same run either way. `world` holds the program's
// services (the catalog, the languages); each battle gets a world of its own.
class ModelPlayer : public RunPlayer {
 public:
  ModelPlayer(engine::World& world, std::filesystem::path resources);

  using RunPlayer::Play;
  RunOutcome Play(const std::string& difficulty, uint32_t seed, std::unique_ptr<RunPolicy> policy) override;
  // The run being played (its save holds the settings that last from run to run, as a player's
  // profile does).
  const PersitentData& Run() override { return save_.standardData; }

 private:
  enum class Next { Shop, Ended };
  bool StartRun(const std::string& difficulty);
  Next PlayBattle();
  // One action of the player's turn; false when the turn is over.
  bool Act(Battle& battle);
  void AnswerChooser(Battle& battle);
  // The policy's pick of an implant offer; false when nothing was offered to pick from.
  bool ChooseImplant(const std::vector<std::string>& names);
  void PlayShop();
  void Check();
  // A save point: the run as the game would write it. Once the step is over it must still be the
  // run in memory (CheckSaved, from Check): a change after the last save would be lost. The file
  // itself is written, decoded and held against the run as the run ends (CheckFile).
  bool SaveNow();
  void CheckSaved();
  void CheckFile();
  void NoteCredits();
  void Fail(const std::string& message);

  engine::World& world_;
  std::filesystem::path resources_;
  SaveData save_;
  std::unique_ptr<RunPolicy> policy_;
  RunChecks checks_;
  std::optional<PersitentData> saved_;
  RunOutcome outcome_;
  int lastCredits_ = 0;
  int turnsBefore_ = 0;
  int turnSeen_ = -1;
  int turnActions_ = 0;
  std::set<Subject> excluded_;
};

}  // namespace bot

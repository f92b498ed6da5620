#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bot/Pace.h"
#include "bot/RunChecks.h"
#include "bot/RunPolicy.h"
#include "bot/TurnActions.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
class World;
}  // namespace engine
class Battler;
class CardCore;
class PersitentData;
class PlayerState;
class ShopState;

namespace bot {

// What one whole run came to.
struct RunOutcome {
  std::string difficulty;
  std::string policy;
  uint32_t seed = 0;
  std::string result;  // "victory", "defeat", "unfinished" or "fault"
  int zone = 0;        // the sector and battle reached (the one lost, or the last one won)
  int battle = 0;
  int battlesWon = 0;
  int turns = 0;
  int cardsPlayed = 0;
  int creditsEarned = 0;
  int savesChecked = 0;              // save points whose file was decoded and compared
  double gameSeconds = 0;            // game time the run took
  std::string fault;                 // what went wrong, for a "fault"
  std::vector<int> decisions;        // the policy's answers in order (RunPolicy)
  std::map<std::string, int> steps;  // how often each step between the turns came (a shop's buys, ...)

  std::string Line() const;
  nlohmann::ordered_json ToJson() const;
  static std::optional<RunOutcome> FromJson(const nlohmann::json& json);
  bool operator==(const RunOutcome&) const = default;
  // The same run, whichever way it was played: all but the game time it took and the save points
  // the path looked at.
  bool SameRun(const RunOutcome& other) const;
  // A run that could not start: no policy of that name.
  static RunOutcome NoPolicy(const std::string& difficulty, const std::string& policy, uint32_t seed);
};

// One way of playing whole runs: through the scenes (ScenePlayer) or with no scene (ModelPlayer).
class RunPlayer {
 public:
  virtual ~RunPlayer() = default;
  // `policy` "reasoned" or "random", on a generator of the bot's own seeded from the run's seed.
  RunOutcome Play(const std::string& difficulty, uint32_t seed, const std::string& policy);
  // The run with a policy of the caller's (a replay of recorded decisions).
  virtual RunOutcome Play(const std::string& difficulty, uint32_t seed,
                          std::unique_ptr<RunPolicy> policy) = 0;
  // The run being played.
  virtual const PersitentData& Run() = 0;
};

// Plays a whole run through the real scenes headless, as a player would: pointer clicks and drags
// through the event system at the controls' places, on the virtual clock. The run starts on the crew
// screen, its seed typed on the seed pad, its difficulty clicked (for a player who has opened every
// difficulty) and its crew ticked on the class grid, and ends on the run's summary. The policy decides, the
// checks watch every step. The platform's data folder must be the run's own (a scratch folder).
class ScenePlayer : public RunPlayer {
 public:
  // A run that goes on this long in game time is stuck somewhere.
  static constexpr double kRunLimit = 4 * 3600;
  static constexpr int kTurnLimit = 60;
  static constexpr double kStuckLimit = 120;  // a battle's turns before the run counts as unfinished

  ScenePlayer(engine::World& world, std::filesystem::path resources);
  // Played at `pace` (which must outlive the player) instead of the headless one.
  ScenePlayer(engine::World& world, std::filesystem::path resources, Pace& pace);

  using RunPlayer::Play;
  RunOutcome Play(const std::string& difficulty, uint32_t seed, std::unique_ptr<RunPolicy> policy) override;
  const PersitentData& Run() override;

 private:
  enum class Step { Acted, Waiting, Ended };
  Step Act();
  Step ActInBattle();
  Step ActInShop();
  Step ActInNews();
  Step ActInCrew(const std::string& difficulty);
  Step PlayTurn();

  bool Click(engine::Node* node);
  void Drag(engine::Node& node, engine::Vec2 to);
  void Wait(double gameSeconds);
  engine::Node* Spot(Battler& fighter) const;
  void Fail(const std::string& message);
  void NoteCredits();
  std::string Describe() const;

  engine::World& world_;
  std::filesystem::path resources_;
  Pace headless_;
  Pace* pace_;
  std::unique_ptr<RunPolicy> policy_;
  RunChecks checks_;
  RunOutcome outcome_;
  double clock_ = 0;
  double waitingSince_ = 0;
  int lastCredits_ = 0;
  int turnActions_ = 0;
  int turnSeen_ = -1;
  int turnsBefore_ = 0;  // the turns of the battles already won
  std::set<Subject> excluded_;
  // Where the fighters and the hand's cards stood at the last look.
  std::vector<engine::Vec2> restingPlaces_;
  // The battle being played, told apart by its PlayerState.
  engine::Ref<PlayerState> battle_;
  bool placed_ = false;
  int crewDealt_ = 0;
  double dealtSince_ = 0;
  bool won_ = false;
  // The shop being visited.
  engine::Ref<ShopState> shop_;
  int restocks_ = 0;
  bool shopDone_ = false;
  bool installTried_ = false;
  bool installClicked_ = false;
  bool editorPicked_ = false;
  std::set<const void*> refused_;
  bool sawCredits_ = false;
  std::string scene_;
  std::string difficulty_;
  bool typedSeed_ = false;
  bool pickedDifficulty_ = false;
  bool pickedCrew_ = false;
};

}  // namespace bot

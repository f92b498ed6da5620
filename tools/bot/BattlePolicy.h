#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class World;
}
class Battle;
class PlayerState;
class SaveData;

namespace bot {

// What one seeded battle came to: enough to tell whether a change to the battle's code changed what
// the rules did (who won and when, every fighter's health, the credits, the cards played and where
// the random generator ended up).
struct BattleRecord {
  std::string difficulty;
  uint32_t seed = 0;
  int zone = 0;        // the sector of the run
  int battle = 0;      // the battle of the sector: 0 the opening wave, 3 the boss
  std::string result;  // "victory", "defeat" or "unfinished"
  int turns = 0;
  int cardsPlayed = 0;
  int credits = 0;
  std::vector<int> crewHealth;   // per crew slot; -1 for an empty slot
  std::vector<int> enemyHealth;  // per enemy slot; -1 for an empty slot
  uint32_t randomAfter = 0;      // the generator's next draw once the battle is over

  nlohmann::ordered_json ToJson() const;
  // Nothing (logged with `source`) for a line that is not a record.
  static std::optional<BattleRecord> FromJson(const nlohmann::json& json, const std::string& source);
  bool operator==(const BattleRecord&) const = default;
};

// The battle benchmark's simple policy, shared by the benchmark, the corpus recorder and its replay
// test: place the default crew, play every card it can afford on the first fighter the card may
// target (a weapon only on an unarmed one), attack with every armed hero, end the turn.
class BattlePolicy {
 public:
  static constexpr int kTurnLimit = 40;

  // `frame` is the length of the played frames in real time; the rules wait on game time, so a
  // simulation may step ten frames a second and play the same battle as the sixty of the screen.
  // The policy's own waits are in game time, so it acts at the same moments of the battle at any
  // game speed.
  explicit BattlePolicy(double frame) : frame_(frame) {}

  // A fresh run of `difficulty` from `seed`, moved on to battle `battle` of sector `zone` with the
  // starting deck and crew, the crew placed and the first hand dealt. False (logged) when the run
  // cannot start there.
  bool StartBattle(engine::World& world, const std::string& difficulty,
                   const std::filesystem::path& resources, int seed, int zone = 0, int battle = 0);
  // One player turn. False once the battle has ended.
  bool PlayTurn(engine::World& world);
  // The whole battle from its start, to its end or the turn limit.
  BattleRecord PlayBattle(engine::World& world, const std::string& difficulty,
                          const std::filesystem::path& resources, int seed, int zone = 0, int battle = 0);
  // The same battle with nobody watching: no scene, no views and no clock, in `world` (a fresh
  // one, with the catalog loaded). From the same seed it ends as the scene's battle does.
  BattleRecord PlayUnseenBattle(engine::World& world, const std::string& difficulty, int seed, int zone = 0,
                                int battle = 0);
  // A fresh run of `difficulty` from `seed` with the default crew, moved on to battle `battle` of
  // sector `zone`; none (logged) when it cannot be made or has no such battle. Needs the catalog.
  static std::optional<SaveData> NewRun(const std::string& difficulty, int seed, int zone, int battle);
  // The unseen battle of a run made by NewRun; the generator goes on from where it is.
  BattleRecord PlayUnseenBattle(engine::World& world, SaveData& run, BattleRecord record);

  int GetCardsPlayed() const { return cardsPlayed_; }

 private:
  // Lets `gameSeconds` of game time pass.
  void Wait(engine::World& world, double gameSeconds);

  // A battle's record before it is played: what it is, not yet ended.
  static BattleRecord Unfinished(const std::string& difficulty, int seed, int zone, int battle);
  // The rest of a battle's record once it is over: turns, cards, credits, health, the generator.
  void Finish(BattleRecord& record, const PlayerState& player, const SaveData& run) const;
  // Whether an unseen battle is over, as its missing end-of-battle states would have said.
  bool Over() const;

  double frame_;
  int cardsPlayed_ = 0;
  Battle* unseen_ = nullptr;
  // An unseen battle is over once a settling found a side with nobody standing.
  bool ended_ = false;
};

}  // namespace bot
